// State that would otherwise be global. It lives until the Runtime is destroyed, so one process can
// run the game many times from scratch.
#pragma once

namespace Engine {

namespace Detail {
template <class T>
inline T* runState = nullptr;

void AtEndOfRun(void (*destroy)());
/// Destroys every state, the newest first.
void EndRun();
}  // namespace Detail

/// This run's one T, default-constructed on first use. Main thread only.
template <class T>
T& RunState() {
    if (Detail::runState<T> == nullptr) {
        Detail::runState<T> = new T();
        Detail::AtEndOfRun([] {
            delete Detail::runState<T>;
            Detail::runState<T> = nullptr;
        });
    }
    return *Detail::runState<T>;
}

}  // namespace Engine
