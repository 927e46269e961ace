// A few threads for work that touches nothing of the game, such as decoding and shrinking pictures. The
// owner waits for what it posted before it reads the results; the threads end with the owner, after
// finishing what was posted.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class Workers {
public:
    explicit Workers(int threads);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    /// From any thread, the workers' own included.
    void Post(std::function<void()> work);
    /// From the owner's thread. Returns once all that was posted has run, and all that that posted.
    void WaitForAll();

private:
    void Run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable finished_;
    std::deque<std::function<void()>> queue_;
    int running_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace Engine
