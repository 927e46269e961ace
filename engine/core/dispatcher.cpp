/*
 * Handles hold the run's queue weakly, so Post and RunPosted do nothing once it is gone. The lock
 * guards the list only.
 */
#include "engine/core/dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace Engine {

struct Dispatcher::Queue {
    std::mutex Lock;
    std::vector<std::function<void()>> Work;
};

struct Dispatcher::Current {
    std::shared_ptr<Queue> Shared = std::make_shared<Queue>();
};

Dispatcher::Dispatcher() : queue_(RunState<Current>().Shared) {}

void Dispatcher::Post(std::function<void()> work) const {
    if (const auto queue = queue_.lock()) {
        const std::scoped_lock lock(queue->Lock);
        queue->Work.push_back(std::move(work));
    }
}

void Dispatcher::RunPosted() const {
    std::vector<std::function<void()>> batch;
    if (const auto queue = queue_.lock()) {
        const std::scoped_lock lock(queue->Lock);
        // Swapping the list out lets the work run without the lock; work that posts again would
        // otherwise deadlock on it.
        batch.swap(queue->Work);
    }
    for (const auto& work : batch) LogFailures(work);
}

}  // namespace Engine
