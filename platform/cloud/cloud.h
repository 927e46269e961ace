// The cloud services that the game uses. The application installs a client for the run when a cloud
// project is configured; with none, the default, the game is offline and asks for nothing. Every callback
// runs on the main thread, in a later frame, and not at all once the run has ended.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace Platform {

struct CloudError {
    /// The service's own name for the error, such as "NotFound"; empty when the service never answered.
    std::string Code;
    std::string Message;
};

struct CloudResult {
    enum class Outcome { Completed, Canceled, Failed };

    Outcome Status = Outcome::Completed;
    std::vector<CloudError> Errors;

    bool IsCompleted() const { return Status == Outcome::Completed; }
    bool IsCanceled() const { return Status == Outcome::Canceled; }

    static CloudResult Failure(std::string code, std::string message) {
        return {Outcome::Failed, {{std::move(code), std::move(message)}}};
    }
};

/// The value only counts when the result is completed.
template <class... Value>
using CloudCallback = std::function<void(const CloudResult&, const Value&...)>;

class CloudFunctions {
public:
    virtual ~CloudFunctions() = default;

    virtual void Call(const std::string& name, const Engine::Json& data,
                      CloudCallback<Engine::Json> done) = 0;
};

class CloudRemoteConfig {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~CloudRemoteConfig() = default;

    /// Always asks the server. What it brings is not seen until it is activated.
    virtual void Fetch(CloudCallback<> done) = 0;
    virtual void Activate(CloudCallback<> done) = 0;
    virtual Values ActiveValues() const = 0;
};

class CloudStorage {
public:
    using Progress = std::function<void(std::int64_t transferred, std::int64_t total)>;

    virtual ~CloudStorage() = default;

    /// `url` is the bucket's address and the file's path, percent-escaped: "gs://bucket/a.json", or
    /// "/a.json" in the project's own bucket. Answers with the file's bytes.
    virtual void Download(const std::string& url, Progress progress, CloudCallback<std::string> done) = 0;
};

struct CloudUser {
    std::string UserId;
    std::string DisplayName;
};

struct CloudCredential {
    std::string Provider;
    std::string Token;
};

class CloudAuth {
public:
    virtual ~CloudAuth() = default;

    /// The user who signed in last, in this run or an earlier one.
    virtual std::optional<CloudUser> CurrentUser() const = 0;
    virtual void SignInAnonymously(CloudCallback<> done) = 0;
    virtual void GetGameCenterCredential(CloudCallback<CloudCredential> done) = 0;
    virtual void SignIn(const CloudCredential& credential, CloudCallback<> done) = 0;
    virtual void Link(const CloudCredential& credential, CloudCallback<> done) = 0;
    virtual void Unlink(const std::string& provider, CloudCallback<> done) = 0;
};

struct CloudSnapshot {
    std::string Id;
    /// None when there is no such document.
    std::optional<Engine::Json> Document;
    bool FromCache = false;
};

class CloudDocuments {
public:
    /// Listens until the last copy is dropped.
    using Listener = std::shared_ptr<void>;

    struct FieldBelow {
        std::string Field;
        std::int64_t Limit = 0;
    };

    virtual ~CloudDocuments() = default;

    /// Always asks the server.
    virtual void Get(const std::string& collection, const std::string& id,
                     CloudCallback<CloudSnapshot> done) = 0;
    /// Replaces the whole document.
    virtual void Set(const std::string& collection, const std::string& id, const Engine::Json& document,
                     CloudCallback<> done) = 0;
    virtual void Delete(const std::string& collection, const std::string& id, CloudCallback<> done) = 0;
    /// The documents of a collection: all, or those that pass the filter.
    virtual void Query(const std::string& collection, const std::optional<FieldBelow>& filter,
                       CloudCallback<Engine::Json::Array> done) = 0;
    /// Reports, some time after, what others have done to the document since this client read or wrote it.
    virtual Listener Listen(const std::string& collection, const std::string& id,
                            std::function<void(const CloudSnapshot&)> changed) = 0;
    /// Has the listeners catch up now, as after a time in the background.
    virtual void CheckListeners() = 0;
};

class CloudClient {
public:
    static constexpr const char* Available = "Available";

    virtual ~CloudClient() = default;

    /// Answers Available, or the name of what is wrong.
    virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;

    virtual CloudFunctions& Functions() = 0;
    virtual CloudRemoteConfig& RemoteConfig() = 0;
    virtual CloudStorage& Storage() = 0;
    virtual CloudAuth& Auth() = 0;
    virtual CloudDocuments& Documents() = 0;
};

namespace Cloud {

/// Null releases the client.
void Install(std::shared_ptr<CloudClient> client);
/// Null when there is no cloud.
std::shared_ptr<CloudClient> Client();

}  // namespace Cloud
}  // namespace Platform
