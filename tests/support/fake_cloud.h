// A cloud whose answers the test gives, when it likes.
#pragma once

#include <stdexcept>

#include "platform/cloud/cloud.h"

class FakeCloud final : public Platform::CloudClient,
                        Platform::CloudFunctions,
                        Platform::CloudRemoteConfig,
                        Platform::CloudStorage {
public:
    template <class... Value>
    using Callback = Platform::CloudCallback<Value...>;

    std::string Status = Available;
    Values Config;
    Platform::CloudResult FetchResult;
    /// The latest call and download, which wait for their answers.
    Callback<Engine::Json> AnswerCall;
    Callback<std::string> AnswerDownload;
    std::string DownloadUrl;

    void CheckDependencies(std::function<void(const std::string&)> done) override { done(Status); }
    CloudFunctions& Functions() override { return *this; }
    CloudRemoteConfig& RemoteConfig() override { return *this; }
    CloudStorage& Storage() override { return *this; }
    Platform::CloudAuth& Auth() override { throw std::logic_error("this cloud has no sign-in"); }
    Platform::CloudDocuments& Documents() override { throw std::logic_error("this cloud has no documents"); }

private:
    void Call(const std::string& /*name*/, const Engine::Json& /*data*/,
              Callback<Engine::Json> done) override {
        AnswerCall = std::move(done);
    }
    void Fetch(Callback<> done) override { done(FetchResult); }
    void Activate(Callback<> done) override { done({}); }
    Values ActiveValues() const override { return Config; }
    void Download(const std::string& url, Progress /*progress*/, Callback<std::string> done) override {
        DownloadUrl = url;
        AnswerDownload = std::move(done);
    }
};
