/*
 * Updates the title data through a chain of cloud callbacks: fetch and activate the remote values,
 * check the application's version, compare data versions, download a copy if they differ, apply
 * the overrides and run the callback. The server's time is requested alongside, and the callback
 * does not wait for it. When a stage fails, GoesOnWithout decides whether the chain finishes with
 * the data in memory or raises an event and leaves the callback unrun. The download is settled by
 * its answer or its timeout, and inited_ lets just the first of them continue.
 */
#include "sdk/foundation/title/firebase_title_service.h"

#include "engine/core/strings.h"
#include "platform/http/http.h"
#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

namespace {
using LogHelper::FIREBASE_SERVICES_TAG;
using Platform::CloudResult;
using LoadMode = TitleManager::TitleDataLoadMode;

constexpr const char* PlatformWord = "android";
constexpr const char* StorageOrigin = "Storage";

const FirebaseBackendConfiguration& Configuration() {
    return SdkManager::Instance()->Configuration.BackendConfiguration.FirebaseBackendConfiguration;
}

std::string RemoteValue(const std::string& key) {
    for (const auto& [name, value] : Platform::Cloud::Client()->RemoteConfig().ActiveValues()) {
        if (name == key) return TitleManager::Clean(value);
    }
    return {};
}

/// Whether start-up goes on after a failure of `origin`; if not, the game is told.
bool GoesOnWithout(const std::string& origin) {
    if (!AllowOfflineLoad()) BackendManager::OnBackendConnectionFailed.Raise(origin);
    return AllowOfflineLoad();
}
}  // namespace

void FirebaseTitleService::InitializeTitle(std::function<void(bool)> callback) {
    // Both are stored before any request, because an answer uses them.
    manager_ = TitleManager::Instance();
    callback_ = std::move(callback);
    const auto cloud = Platform::Cloud::Client();
    if (!cloud) {
        if (GoesOnWithout("RemoteConfig")) FinishTitleData();
        return;
    }

    if (manager_->LoadMode == LoadMode::OnlyLocal) {
        // FinishTitleData and not FinishRemoteConfig, so the remote values do not override the
        // local ones.
        FinishTitleData();
        LogHelper::LogSdk("Using only local title data", FIREBASE_SERVICES_TAG);
    } else {
        cloud->RemoteConfig().Fetch(Guarded([this](const CloudResult& result) { ConfigFetched(result); }));
    }
    GetServerTime();
}

void FirebaseTitleService::ConfigFetched(const CloudResult& result) {
    if (result.IsCompleted()) return ActivateFetched();
    ReportCloudFailure(result, "Remote config fetch was canceled",
                       "Remote config fetch failed with exception: ");
    if (GoesOnWithout("RemoteConfig")) FinishTitleData();
}

void FirebaseTitleService::ActivateFetched() {
    // The result is not examined: the chain goes on with whichever values are active.
    Platform::Cloud::Client()->RemoteConfig().Activate(
        Guarded([this](const CloudResult& /*result*/) { FinishActivateFetch(); }));
}

void FirebaseTitleService::FinishActivateFetch() {
    // For an application that is too old the callback is not called, so the chain stops here
    // behind the update panel. A minimum that does not parse as a version lets it go on.
    manager_->CheckAppVersion(RemoteValue("min_android_version"),
                              [this](const std::string& version) { GetTitleData(version); });
}

void FirebaseTitleService::GetTitleData(const std::string& version) {
    // Application version 1.4.2 looks up android_title_data_1_4_2, whose value names the data
    // version to use.
    const std::string wanted =
        RemoteValue(fmt::format("{}_title_data_{}", PlatformWord, ReplaceAll(version, ".", "_")));
    // Tested for equality, so a lower remote version is downloaded as well.
    const bool isCurrent = wanted == manager_->GetFromTitleData(TitleManager::LocalTitleDataVersionKey);
    if (isCurrent && manager_->LoadMode != LoadMode::AlwaysServer) return FinishRemoteConfig();
    GetTitleDataFromStorage(wanted);
}

void FirebaseTitleService::GetTitleDataFromStorage(const std::string& version) {
    LogHelper::LogSdk(
        fmt::format("Downloading {}_title_data_{}.json from Firebase Storage", PlatformWord, version),
        FIREBASE_SERVICES_TAG);
    // A new source comes first, since SetTimeOut hands it over.
    RefreshCTS({});
    SetTimeOut();

    const std::string url = fmt::format("{}/{}_title_data_{}.json", Configuration().StorageUrl, PlatformWord,
                                        Platform::Http::Escape(version));
    const auto progress = [](std::int64_t transferred, std::int64_t total) {
        LogHelper::LogSdk(fmt::format("Progress: {} of {} bytes transferred.", transferred, total),
                          FIREBASE_SERVICES_TAG);
    };
    const auto done = [this, version](const CloudResult& result, const std::string& text) {
        Downloaded(version, result, text);
    };
    Platform::Cloud::Client()->Storage().Download(url, progress, Guarded(done));
}

void FirebaseTitleService::RefreshCTS(CancellationSource source) {
    cancellationTokenSource_ = std::move(source);
}

void FirebaseTitleService::SetTimeOut() {
    const auto expired = [this](bool /*success*/) {
        // Setting inited_ makes Downloaded drop an answer that comes later. The game goes on with
        // the data it has, plus the remote overrides.
        if (!std::exchange(inited_, true)) FinishRemoteConfig();
    };
    // Lets the timeout replace the source, so that Downloaded cancels the one in use.
    const auto refresh = [this](CancellationSource source) { RefreshCTS(std::move(source)); };
    BackendManager::Instance()->SetBackendTimeout(
        StorageOrigin, Configuration().StorageTimeout, cancellationTokenSource_,
        Configuration().StorageTimeoutWarningFraction, Guarded(expired), Guarded(refresh));
}

void FirebaseTitleService::Downloaded(const std::string& version, const CloudResult& result,
                                      const std::string& text) {
    if (std::exchange(inited_, true)) return;
    cancellationTokenSource_.Cancel();
    BackendManager::OnBackendConnectionWorking.Raise(StorageOrigin);

    const std::string failed = fmt::format("Storage download of version {} failed with exception: ", version);
    if (result.IsCompleted()) {
        const auto copy = JsonHelper::DesarializeObject<TitleManager::Copy>(text);
        // Any other JSON, such as a proxy's error, would leave the game without its balance.
        if (copy && copy->contains(TitleManager::LocalTitleDataVersionKey)) {
            // This replaces the whole copy, so the overrides in FinishRemoteConfig have to come
            // after it.
            manager_->UpdateTitleData(*copy);
            return FinishRemoteConfig();
        }
        ReportCloudProblem(failed + "the file holds no title data");
    }
    ReportCloudFailure(result, "Storage download was canceled", failed);
    if (GoesOnWithout(StorageOrigin)) FinishRemoteConfig();
}

void FirebaseTitleService::GetServerTime() {
    const auto answered = [this](const ValueMap& answer) {
        // LoadLocalTitleData set IsOffline; a usable time from the server is what clears it here.
        if (manager_->SetServerTime(ValueOr(answer, "value"))) {
            BackendManager::Instance()->IsOffline = false;
        } else {
            // Called for its event; the result is not needed, as nothing waits for the time.
            GoesOnWithout("Functions");
        }
    };
    BackendManager::Instance()->ExecuteCloudCode("getServerTime", ValueMap(), Guarded(answered),
                                                 [] { GoesOnWithout("Functions"); });
}

void FirebaseTitleService::OverrideRemoteConfigKeys() {
    LogHelper::LogSdk("Overriding Remote Config keys", FIREBASE_SERVICES_TAG);
    // The manager ignores keys that the title data lacks, so other remote values do not get in.
    // The overrides stay in memory, since UpdateTitleData wrote the file before them.
    for (const auto& [key, value] : Platform::Cloud::Client()->RemoteConfig().ActiveValues()) {
        manager_->UpdateTitleDataKeyValuePair(key, value);
    }
}

void FirebaseTitleService::FinishRemoteConfig() {
    OverrideRemoteConfigKeys();
    FinishTitleData();
}

void FirebaseTitleService::FinishTitleData() {
    callback_(true);
}

}  // namespace TalwickSdk
