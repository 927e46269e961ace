#include "platform/cloud/rest_remote_config.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "platform/device/device.h"

namespace Platform {
namespace {

using Engine::Json;

constexpr const char* ProjectKey = "ProjectId";
constexpr const char* InstallationKey = "InstallationId";
constexpr const char* TokenKey = "InstallationToken";
constexpr const char* TokenExpiryKey = "InstallationTokenExpiry";
constexpr const char* EntriesKey = "Entries";
constexpr const char* TagKey = "ETag";

constexpr int NotModified = 304;
// Start-up waits for the fetch, and has no time limit of its own for it.
constexpr double TimeoutSeconds = 5;
constexpr int SecondsToRenewEarly = 3600;

/// 22 characters of URL-safe base64, whose first four bits are 0111.
std::string NewInstallationId() {
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string id(1, Digits[Engine::Random::Int(0b011100, 0b100000)]);
    while (id.size() < 22) id += Digits[Engine::Random::Int(0, Digits.size())];
    return id;
}

std::int64_t Now() {
    return static_cast<std::int64_t>(Engine::Time::Utc());
}

}  // namespace

RestRemoteConfig::RestRemoteConfig(const CloudSettings& settings)
    : settings_(settings), file_(SaveFile::Open("remoteConfig")) {
    if (file_.LoadText(ProjectKey) != settings_.ProjectId) file_.Clear();
    file_.StoreText(ProjectKey, settings_.ProjectId);
}

void RestRemoteConfig::Fetch(CloudCallback<> done) {
    if (Now() < file_.LoadInt(TokenExpiryKey)) return FetchValues(std::move(done));
    Install([this, done = std::move(done)](const CloudResult& result) {
        if (!result.IsCompleted()) return done(result);
        FetchValues(done);
    });
}

void RestRemoteConfig::Install(CloudCallback<> done) {
    const std::string id =
        file_.HasKey(InstallationKey) ? file_.LoadText(InstallationKey) : NewInstallationId();
    HttpRequest request =
        Rest::Request("POST",
                      fmt::format("{}/v1/projects/{}/installations", settings_.InstallationsHost,
                                  Http::Escape(settings_.ProjectId)),
                      Json::MakeObject({{"fid", id},
                                        {"authVersion", "FIS_v2"},
                                        {"appId", settings_.AppId},
                                        {"sdkVersion", "w:" + Device::Version()}}));
    request.Headers.emplace_back("x-goog-api-key", settings_.ApiKey);

    Send(std::move(request), [this, id, done = std::move(done)](const Rest::Answer& answer) {
        if (!answer.Result.IsCompleted()) return done(answer.Result);
        const Json& token = answer.Body["authToken"];
        if (!token["token"].IsString()) return done(Rest::Malformed());

        const std::string lifetime = Engine::ReplaceAll(token["expiresIn"].ToText(), "s", "");
        file_.StoreText(InstallationKey, answer.Body["fid"].IsString() ? answer.Body["fid"].AsString() : id);
        file_.StoreText(TokenKey, token["token"].AsString());
        file_.StoreInt(TokenExpiryKey,
                       Now() + Engine::ParseNumber<int>(lifetime).value_or(0) - SecondsToRenewEarly);
        done({});
    });
}

void RestRemoteConfig::FetchValues(CloudCallback<> done) {
    HttpRequest request = Rest::Request(
        "POST",
        fmt::format("{}/v1/projects/{}/namespaces/firebase:fetch?key={}", settings_.RemoteConfigHost,
                    Http::Escape(settings_.ProjectId), Http::Escape(settings_.ApiKey)),
        Json::MakeObject({{"sdk_version", Device::Version()},
                          {"app_instance_id", file_.LoadText(InstallationKey)},
                          {"app_instance_id_token", file_.LoadText(TokenKey)},
                          {"app_id", settings_.AppId},
                          {"language_code", Device::LanguageTag()}}));
    request.Headers.emplace_back("If-None-Match", file_.LoadText(TagKey, "*"));

    Send(std::move(request), [this, done = std::move(done)](const Rest::Answer& answer) {
        const CloudResult result = TakeValues(answer);
        // It may be the installation that was refused, so the next run registers again.
        if (!result.IsCompleted() && answer.Response.NetworkError.empty()) file_.DeleteKey(TokenExpiryKey);
        if (const auto written = file_.HasChanges() ? file_.Sync() : WriteResult(); !written) {
            Engine::Log::Warning("The remote configuration could not be saved: {}", written.Error);
        }
        done(result);
    });
}

CloudResult RestRemoteConfig::TakeValues(const Rest::Answer& answer) {
    if (answer.Response.Status == NotModified) return {};
    // A server's error page may say anything, also that nothing has changed.
    if (!answer.Result.IsCompleted()) return answer.Result;
    const std::string state = answer.Body["state"].ToText();
    if (state == "NO_CHANGE") return {};

    const Json& entries = answer.Body["entries"];
    if (!entries.IsObject() && state != "NO_TEMPLATE" && state != "EMPTY_CONFIG") return Rest::Malformed();
    file_.StoreText(EntriesKey, entries.IsObject() ? entries.Dump() : "{}");
    const std::string tag = answer.Response.Header("etag");
    file_.StoreText(TagKey, tag.empty() ? "*" : tag);
    return {};
}

void RestRemoteConfig::Activate(CloudCallback<> done) {
    active_.clear();
    const Json entries = Json::Parse(file_.LoadText(EntriesKey, "{}"));
    for (const auto& [key, value] : entries.AsObject()) active_.emplace_back(key, value.ToText());
    Engine::Dispatcher().Post(Guarded([done = std::move(done)] { done({}); }));
}

void RestRemoteConfig::Send(HttpRequest request, Rest::Callback done) {
    request.TimeoutSeconds = TimeoutSeconds;
    Rest::Send(std::move(request), {settings_.ApiKey, file_.LoadText(TokenKey)}, Guarded(std::move(done)));
}

}  // namespace Platform
