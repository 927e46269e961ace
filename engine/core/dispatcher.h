// The way back to the main thread. Posted work runs at the start of the next frame, in order.
#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// A handle to this run's queue. Make it on the main thread; copies may then go to any thread and
/// outlive the run, after which what they post is dropped.
class Dispatcher {
public:
    Dispatcher();

    void Post(std::function<void()> work) const;
    /// Main thread only. Work posted meanwhile waits for the next call.
    void RunPosted() const;

private:
    struct Queue;
    struct Current;
    std::weak_ptr<Queue> queue_;
};

}  // namespace Engine
