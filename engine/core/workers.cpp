/*
 * Runs posted work on a fixed set of threads that share one queue, with the queue and the running
 * count guarded by one mutex.
 */
#include "engine/core/workers.h"

namespace Engine {

Workers::Workers(int threads) {
    for (int index = 0; index < threads; ++index)
        threads_.emplace_back([this](const std::stop_token& stop) { Run(stop); });
}

Workers::~Workers() {
    WaitForAll();
    for (std::jthread& thread : threads_) thread.request_stop();
    posted_.notify_all();
    // Joins the threads while the mutex and conditions they use still exist.
    threads_.clear();
}

void Workers::Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
    }
    posted_.notify_one();
}

void Workers::WaitForAll() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

void Workers::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (posted_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        // Raised under the same lock as the pop, so WaitForAll can't see an empty queue while work
        // is in hand.
        ++running_;
        // Unlocked so that other workers can proceed and the work itself can call Post.
        lock.unlock();
        work();
        lock.lock();
        --running_;
        if (queue_.empty() && running_ == 0) finished_.notify_all();
    }
}

}  // namespace Engine
