// A cloud whose answers the test gives, when it likes.
#pragma once

#include <deque>

#include "platform/cloud/cloud.h"

// Plays the client and all five of its services in one object: each accessor returns this same
// object, and the service methods are private, so callers reach them through the interfaces.
// Dependency checks, remote config, the current user and the Game Center credential are answered
// on the spot. Other requests park their callback in an Answer field or in Writes, and go no
// further until the test calls it. No documents are stored, so a Get yields only what the test
// hands to its answer.
class FakeCloud final : public Platform::CloudClient,
                        Platform::CloudFunctions,
                        Platform::CloudRemoteConfig,
                        Platform::CloudStorage,
                        Platform::CloudAuth,
                        Platform::CloudDocuments {
public:
    template <class... Value>
    using Callback = Platform::CloudCallback<Value...>;
    using Credential = Platform::CloudCredential;
    using Snapshot = Platform::CloudSnapshot;

    struct Write {
        Engine::Json Document;
        Callback<> Answer;
    };

    std::string Status = Available;
    Values Config;
    Platform::CloudResult FetchResult;
    std::optional<Platform::CloudUser> User;
    /// Of an anonymous sign-in; with none it waits in AnswerSignIn, as one with a credential always does.
    std::optional<Platform::CloudResult> SignInResult = Platform::CloudResult();

    /// The latest request of each kind, which waits for its answer.
    Callback<Engine::Json> AnswerCall;
    // Holds one request: a second Download before the answer replaces both this callback and
    // DownloadUrl.
    Callback<std::string> AnswerDownload;
    std::string DownloadUrl;
    // Shared by anonymous sign-in, sign-in with a credential, Link and Unlink, so whichever came
    // last is the one answered.
    Callback<> AnswerSignIn;
    Callback<Snapshot> AnswerGet;
    Callback<Engine::Json::Array> AnswerQuery;
    std::function<void(const Snapshot&)> ReportChange;
    /// All so far; a deletion has a null document.
    std::deque<Write> Writes;

    void CheckDependencies(std::function<void(const std::string&)> done) override { done(Status); }
    CloudFunctions& Functions() override { return *this; }
    CloudRemoteConfig& RemoteConfig() override { return *this; }
    CloudStorage& Storage() override { return *this; }
    CloudAuth& Auth() override { return *this; }
    CloudDocuments& Documents() override { return *this; }

private:
    using Text = const std::string&;

    void Call(Text /*name*/, const Engine::Json& /*data*/, Callback<Engine::Json> done) override {
        AnswerCall = std::move(done);
    }
    // Calls back before it returns, so the caller must be ready for its answer during the call.
    void Fetch(Callback<> done) override { done(FetchResult); }
    void Activate(Callback<> done) override { done({}); }
    Values ActiveValues() const override { return Config; }
    void Download(Text url, Progress /*progress*/, Callback<std::string> done) override {
        DownloadUrl = url;
        AnswerDownload = std::move(done);
    }

    std::optional<Platform::CloudUser> CurrentUser() const override { return User; }
    void SignInAnonymously(Callback<> done) override {
        // Tests whether a result is present, not whether it is a success: a failed result is also
        // delivered at once, and only an empty optional makes the request wait.
        if (SignInResult) return done(*SignInResult);
        AnswerSignIn = std::move(done);
    }
    void GetGameCenterCredential(Callback<Credential> done) override { done({}, {"gc.apple.com", "token"}); }
    void SignIn(const Credential& /*credential*/, Callback<> done) override {
        AnswerSignIn = std::move(done);
    }
    void Link(const Credential& /*credential*/, Callback<> done) override { AnswerSignIn = std::move(done); }
    void Unlink(Text /*provider*/, Callback<> done) override { AnswerSignIn = std::move(done); }

    void Get(Text /*collection*/, Text /*id*/, Callback<Snapshot> done) override {
        AnswerGet = std::move(done);
    }
    void Set(Text /*collection*/, Text /*id*/, const Engine::Json& document, Callback<> done) override {
        // Adding to the end of a deque leaves references to earlier writes valid, so an answer
        // that leads to another write does not move the one being answered.
        Writes.push_back({document, std::move(done)});
    }
    void Delete(Text collection, Text id, Callback<> done) override {
        // Goes through Set, so deletions and writes share one list in the order they were made.
        Set(collection, id, {}, std::move(done));
    }
    void Query(Text /*collection*/, const std::optional<FieldBelow>& /*filter*/,
               Callback<Engine::Json::Array> done) override {
        AnswerQuery = std::move(done);
    }
    Listener Listen(Text /*collection*/, Text /*id*/, std::function<void(const Snapshot&)> changed) override {
        ReportChange = std::move(changed);
        // A token that is not null but is tied to nothing here: releasing it does not clear
        // ReportChange.
        return std::make_shared<bool>();
    }
    void CheckListeners() override {}
};
