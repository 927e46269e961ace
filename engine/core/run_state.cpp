#include "engine/core/run_state.h"

#include <vector>

namespace Engine::Detail {

namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

}  // namespace

void AtEndOfRun(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void EndRun() {
    // A destructor may bring another state back to life.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace Engine::Detail
