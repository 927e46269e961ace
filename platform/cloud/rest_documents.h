// Firestore over REST, which has no listener: a watched document's update time is polled instead. Writes go
// out one at a time, in order, and quitting waits for them. The cloud client owns it.
#pragma once

#include <deque>
#include <map>

#include "platform/cloud/rest_auth.h"

namespace Platform {

class RestDocuments final : public CloudDocuments, private Engine::Object {
public:
    RestDocuments(const CloudSettings& settings, RestAuth& auth);

    void Get(const std::string& collection, const std::string& id,
             CloudCallback<CloudSnapshot> done) override;
    void Set(const std::string& collection, const std::string& id, const Engine::Json& document,
             CloudCallback<> done) override;
    void Delete(const std::string& collection, const std::string& id, CloudCallback<> done) override;
    void Query(const std::string& collection, const std::optional<FieldBelow>& filter,
               CloudCallback<Engine::Json::Array> done) override;
    Listener Listen(const std::string& collection, const std::string& id,
                    std::function<void(const CloudSnapshot&)> changed) override;
    void CheckListeners() override;

private:
    struct Watch {
        std::string Collection;
        std::string Id;
        std::function<void(const CloudSnapshot&)> Changed;
        bool Polling = false;
    };
    struct Write {
        HttpRequest Request;
        CloudCallback<> Done;
        Http::QuitHold Hold;
    };

    std::string Url(const std::string& collection, const std::string& id) const;
    void QueueWrite(HttpRequest request, CloudCallback<> done);
    void SendFirstWrite();
    void Poll(const std::shared_ptr<Watch>& watch, bool wholeDocument);

    const CloudSettings& settings_;
    RestAuth& auth_;
    std::string root_;
    /// By address, as last read or written here; empty for a document that does not exist.
    std::map<std::string, std::string> updateTimes_;
    std::deque<Write> writes_;
    std::uint64_t writesQueued_ = 0;
    std::vector<std::weak_ptr<Watch>> watches_;
    /// In the run's real time.
    double lastPoll_ = 0;
};

}  // namespace Platform
