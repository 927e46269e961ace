#include "platform/cloud/rest_client.h"

#include <fmt/format.h>

#include "engine/core/dispatcher.h"
#include "engine/core/strings.h"
#include "platform/cloud/rest_documents.h"
#include "platform/cloud/rest_remote_config.h"

namespace Platform {
namespace {

using Engine::Json;

class RestCloudClient final : public CloudClient, CloudFunctions, CloudStorage {
public:
    explicit RestCloudClient(CloudSettings settings) : settings_(std::move(settings)) {}

    void CheckDependencies(std::function<void(const std::string&)> done) override {
        Engine::Dispatcher().Post([done = std::move(done), status = settings_.Status()] { done(status); });
    }

    CloudFunctions& Functions() override { return *this; }
    CloudRemoteConfig& RemoteConfig() override { return remoteConfig_; }
    CloudStorage& Storage() override { return *this; }
    CloudAuth& Auth() override { return auth_; }
    CloudDocuments& Documents() override { return documents_; }

private:
    void Call(const std::string& name, const Json& data, CloudCallback<Json> done) override {
        const std::string url = fmt::format("{}/{}", settings_.FunctionsHost, Http::Escape(name));
        auth_.SendAsUser(Rest::Request("POST", url, Json::MakeObject({{"data", data}})),
                         [done = std::move(done)](const Rest::Answer& answer) {
                             if (!answer.Result.IsCompleted()) return done(answer.Result, {});
                             const Json* result = answer.Body.Find("result");
                             done(result != nullptr ? CloudResult() : Rest::Malformed(),
                                  answer.Body["result"]);
                         });
    }

    void Download(const std::string& url, Progress progress, CloudCallback<std::string> done) override {
        constexpr std::string_view Scheme = "gs://";
        const std::string place =
            url.starts_with(Scheme) ? url.substr(Scheme.size()) : settings_.StorageBucket + url;
        const std::size_t slash = place.find('/');
        HttpRequest request = Rest::Request(
            "GET", fmt::format("{}/v0/b/{}/o/{}?alt=media", settings_.StorageHost, place.substr(0, slash),
                               Engine::ReplaceAll(place.substr(slash + 1), "/", "%2F")));
        request.Progress = std::move(progress);
        auth_.SendAsUser(std::move(request), [done = std::move(done)](const Rest::Answer& answer) {
            done(answer.Result, answer.Response.Body);
        });
    }

    CloudSettings settings_;
    RestAuth auth_{settings_};
    RestDocuments documents_{settings_, auth_};
    RestRemoteConfig remoteConfig_{settings_};
};

}  // namespace

std::shared_ptr<CloudClient> MakeRestCloudClient() {
    CloudSettings settings = CloudSettings::Read();
    return settings.ProjectId.empty() ? nullptr : std::make_shared<RestCloudClient>(std::move(settings));
}

}  // namespace Platform
