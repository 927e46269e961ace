#include "platform/cloud/rest_documents.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/scene/runtime.h"
#include "platform/cloud/firestore_value.h"

namespace Platform {
namespace {

using Engine::Json;

/// What an answer says about one document.
struct Reading {
    CloudResult Result;
    std::optional<Json> Document;
    std::string UpdateTime;
};

Reading ReadDocument(const Json& document) {
    try {
        return {{}, FirestoreValue::DecodeFields(document["fields"]), document["updateTime"].AsString()};
    } catch (const Engine::JsonError&) {
        return {Rest::Malformed()};
    }
}

Reading Read(const Rest::Answer& answer) {
    // Only Firestore's own word counts: any server on the way may answer 404.
    if (Rest::FailedWith(answer.Result, "NotFound")) return {};
    return answer.Result.IsCompleted() ? ReadDocument(answer.Body) : Reading{answer.Result};
}

Json QueryRequest(const std::string& collection, const std::optional<CloudDocuments::FieldBelow>& filter) {
    Json query =
        Json::MakeObject({{"from", Json::MakeArray({Json::MakeObject({{"collectionId", collection}})})}});
    if (filter) {
        const Json comparison = Json::MakeObject({{"field", Json::MakeObject({{"fieldPath", filter->Field}})},
                                                  {"op", "LESS_THAN"},
                                                  {"value", FirestoreValue::Encode(filter->Limit)}});
        query.Set("where", Json::MakeObject({{"fieldFilter", comparison}}));
    }
    return Json::MakeObject({{"structuredQuery", query}});
}

}  // namespace

RestDocuments::RestDocuments(const CloudSettings& settings, RestAuth& auth)
    : settings_(settings),
      auth_(auth),
      root_(fmt::format("{}/v1/projects/{}/databases/(default)/documents", settings.FirestoreHost,
                        Http::Escape(settings.ProjectId))) {
    Engine::Runtime::OnFrameEnd.Subscribe(static_cast<Object*>(this), [this] {
        if (Engine::Time::Real() - lastPoll_ >= settings_.PollSeconds) CheckListeners();
    });
}

std::string RestDocuments::Url(const std::string& collection, const std::string& id) const {
    return fmt::format("{}/{}/{}", root_, Http::Escape(collection), Http::Escape(id));
}

void RestDocuments::Get(const std::string& collection, const std::string& id,
                        CloudCallback<CloudSnapshot> done) {
    const std::string url = Url(collection, id);
    auth_.SendAsUser(Rest::Request("GET", url),
                     Guarded([this, url, id, done = std::move(done)](const Rest::Answer& answer) {
                         const Reading reading = Read(answer);
                         if (reading.Result.IsCompleted()) updateTimes_[url] = reading.UpdateTime;
                         done(reading.Result, {id, reading.Document});
                     }));
}

void RestDocuments::Set(const std::string& collection, const std::string& id, const Json& document,
                        CloudCallback<> done) {
    const Json body = Json::MakeObject({{"fields", FirestoreValue::EncodeFields(document)}});
    QueueWrite(Rest::Request("PATCH", Url(collection, id), body), std::move(done));
}

void RestDocuments::Delete(const std::string& collection, const std::string& id, CloudCallback<> done) {
    QueueWrite(Rest::Request("DELETE", Url(collection, id)), std::move(done));
}

void RestDocuments::QueueWrite(HttpRequest request, CloudCallback<> done) {
    ++writesQueued_;
    writes_.push_back({std::move(request), std::move(done), Http::HoldQuit()});
    if (writes_.size() == 1) SendFirstWrite();
}

void RestDocuments::SendFirstWrite() {
    auth_.SendAsUser(writes_.front().Request, Guarded([this](const Rest::Answer& answer) {
                         const Write write = std::move(writes_.front());
                         writes_.pop_front();
                         if (!writes_.empty()) SendFirstWrite();

                         if (!answer.Result.IsCompleted()) return write.Done(answer.Result);
                         const Json& updateTime = answer.Body["updateTime"];
                         const bool confirmed = write.Request.Method == "DELETE" ? answer.Body.IsObject()
                                                                                 : updateTime.IsString();
                         if (confirmed) updateTimes_[write.Request.Url] = updateTime.ToText();
                         write.Done(confirmed ? CloudResult() : Rest::Malformed());
                     }));
}

void RestDocuments::Query(const std::string& collection, const std::optional<FieldBelow>& filter,
                          CloudCallback<Json::Array> done) {
    auto answered = [done = std::move(done)](const Rest::Answer& answer) {
        if (!answer.Result.IsCompleted()) return done(answer.Result, {});
        if (!answer.Body.IsArray()) return done(Rest::Malformed(), {});
        Json::Array documents;
        for (const Json& row : answer.Body.AsArray()) {
            // A row without a document only tells the time of the reading.
            if (auto found = ReadDocument(row["document"]).Document) documents.push_back(std::move(*found));
        }
        done({}, documents);
    };
    auth_.SendAsUser(Rest::Request("POST", root_ + ":runQuery", QueryRequest(collection, filter)),
                     std::move(answered));
}

CloudDocuments::Listener RestDocuments::Listen(const std::string& collection, const std::string& id,
                                               std::function<void(const CloudSnapshot&)> changed) {
    const auto watch = std::make_shared<Watch>(Watch{collection, id, std::move(changed)});
    watches_.push_back(watch);
    return watch;
}

void RestDocuments::CheckListeners() {
    lastPoll_ = Engine::Time::Real();
    std::erase_if(watches_, [](const auto& watch) { return watch.expired(); });
    if (!writes_.empty()) return;
    for (const auto& weak : watches_) {
        if (const auto watch = weak.lock(); !watch->Polling) Poll(watch, /*wholeDocument=*/false);
    }
}

void RestDocuments::Poll(const std::shared_ptr<Watch>& watch, bool wholeDocument) {
    const std::string url = Url(watch->Collection, watch->Id);
    auto answered = [this, url, wholeDocument, weak = std::weak_ptr(watch),
                     writesBefore = writesQueued_](const Rest::Answer& answer) {
        const auto watch = weak.lock();
        if (!watch) return;
        watch->Polling = false;
        // A reading that crossed one of our writes may show what that write has replaced.
        if (writesQueued_ != writesBefore) return;
        const Reading reading = Read(answer);
        if (!reading.Result.IsCompleted() || reading.UpdateTime == updateTimes_[url]) return;
        if (!wholeDocument) return Poll(watch, /*wholeDocument=*/true);
        updateTimes_[url] = reading.UpdateTime;
        watch->Changed({watch->Id, reading.Document});
    };
    watch->Polling = true;
    auth_.SendAsUser(Rest::Request("GET", wholeDocument ? url : url + "?mask.fieldPaths=__name__"),
                     Guarded(std::move(answered)));
}

}  // namespace Platform
