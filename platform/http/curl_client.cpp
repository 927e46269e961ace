/*
 * Runs HTTP transfers on a worker thread and brings their answers back through the dispatcher.
 * CurlClient keeps the callbacks and gives TransferLoop each request under an id; the loop drives
 * it with libcurl's multi interface and reports the id with the response, by which the posted work
 * finds its caller. Requests waiting to start and the count of posted answers cross between the
 * threads, each under a mutex of its own.
 */
#include "platform/http/curl_client.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/core/dispatcher.h"
#include "platform/http/curl_transfer.h"

namespace Platform {
namespace {

using RequestId = std::uint64_t;

/// The thread and its transfers.
class TransferLoop {
public:
    /// Called on the loop's thread.
    using Finished = std::function<void(RequestId, HttpResponse)>;

    explicit TransferLoop(Finished finished) : finished_(std::move(finished)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, as Run uses multi_ at once.
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~TransferLoop() {
        // The stop must be requested before the wakeup, or the thread could find nothing to do and
        // sleep again. multi_ may go only once the thread has ended.
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void Add(RequestId id, HttpRequest request) {
        const std::scoped_lock lock(lock_);
        added_.emplace(id, std::move(request));
        // libcurl remembers a wakeup sent while nobody polls, so a request added just after
        // StartAdded still cuts the next sleep short.
        curl_multi_wakeup(multi_);
    }

private:
    struct Running {
        RequestId Id;
        std::unique_ptr<CurlTransfer> Transfer;
    };

    void Run(const std::stop_token& stop) {
        constexpr int LongestSleepMilliseconds = 10000;
        while (!stop.stop_requested()) {
            StartAdded();
            int active = 0;
            curl_multi_perform(multi_, &active);
            ReportFinished();
            curl_multi_poll(multi_, nullptr, 0, LongestSleepMilliseconds, nullptr);
        }
        // Handles must leave multi_ before their transfers clean them up. Abandoned transfers are
        // not reported.
        for (const auto& [handle, running] : running_) curl_multi_remove_handle(multi_, handle);
        running_.clear();
    }

    std::map<RequestId, HttpRequest> TakeAdded() {
        const std::scoped_lock lock(lock_);
        // Takes the whole batch, so the lock is not held while transfers are being set up.
        return std::exchange(added_, {});
    }

    void StartAdded() {
        for (auto& [id, request] : TakeAdded()) {
            auto transfer = std::make_unique<CurlTransfer>(std::move(request));
            CURL* handle = transfer->Handle();
            if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
                running_.emplace(handle, Running{id, std::move(transfer)});
            } else {
                // A transfer that cannot start is still answered, with a network error.
                finished_(id, transfer->Finish(CURLE_FAILED_INIT));
            }
        }
    }

    void ReportFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            // The extracted node keeps the transfer alive to the end of this pass. The result is
            // read before the handle is removed, because removal invalidates the message.
            const auto ended = running_.extract(message->easy_handle);
            HttpResponse response = ended.mapped().Transfer->Finish(message->data.result);
            curl_multi_remove_handle(multi_, ended.key());
            finished_(ended.mapped().Id, std::move(response));
        }
    }

    Finished finished_;
    CURLM* multi_ = nullptr;
    std::mutex lock_;
    std::map<RequestId, HttpRequest> added_;
    std::map<CURL*, Running> running_;
    std::jthread thread_;
};

class CurlClient final : public HttpClient, public std::enable_shared_from_this<CurlClient> {
public:
    void Send(HttpRequest request, HttpCallback done) override {
        const RequestId id = ++lastId_;
        callers_[id] = {std::move(done), std::exchange(request.Progress, nullptr)};
        if (callers_[id].Progress) {
            request.Progress = [this, id](std::int64_t received, std::int64_t total) {
                // Finds its caller because a transfer's progress is posted ahead of the answer
                // that removes the entry.
                Post([=](CurlClient& self) { self.callers_.at(id).Progress(received, total); });
            };
        }
        if (!loop_) loop_ = std::make_unique<TransferLoop>(std::bind_front(&CurlClient::PostAnswer, this));
        loop_->Add(id, std::move(request));
    }

    // False means that no request is outstanding; true may also mean that the time ran out. It
    // only waits: the answer is delivered when the dispatcher runs its work. With 3 posted and 2
    // delivered it returns at once.
    bool AwaitAnswer(double seconds) override {
        if (callers_.empty()) return false;
        std::unique_lock lock(lock_);
        answered_.wait_for(lock, std::chrono::duration<double>(seconds),
                           [this] { return posted_ > delivered_; });
        return true;
    }

private:
    /// Callbacks hold the game's objects, so they never leave the main thread.
    struct Caller {
        HttpCallback Done;
        decltype(HttpRequest::Progress) Progress;
    };

    void Post(std::function<void(CurlClient&)> work) {
        dispatcher_.Post([weak = weak_from_this(), work = std::move(work)] {
            // Work that outlives the client is dropped without a call.
            if (const auto self = weak.lock()) work(*self);
        });
    }

    void PostAnswer(RequestId id, HttpResponse response) {
        Post([id, response = std::move(response)](CurlClient& self) {
            ++self.delivered_;
            // The entry leaves the map before Done runs, so Done may send further requests.
            self.callers_.extract(id).mapped().Done(response);
        });
        // Counted after the post, so that whoever wakes finds the answer already queued.
        const std::scoped_lock lock(lock_);
        ++posted_;
        answered_.notify_one();
    }

    Engine::Dispatcher dispatcher_;
    RequestId lastId_ = 0;
    std::map<RequestId, Caller> callers_;
    std::uint64_t delivered_ = 0;

    std::mutex lock_;
    std::condition_variable answered_;
    std::uint64_t posted_ = 0;

    /// Last, so that its thread has ended before anything above is destroyed.
    std::unique_ptr<TransferLoop> loop_;
};

}  // namespace

std::shared_ptr<HttpClient> MakeCurlClient() {
    return std::make_shared<CurlClient>();
}

}  // namespace Platform
