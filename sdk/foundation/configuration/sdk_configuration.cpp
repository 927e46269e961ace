#include "sdk/foundation/configuration/sdk_configuration.h"

#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "sdk/foundation/startup/game_mode_manager.h"

namespace TalwickSdk {

void TalwickAnalyticsConfiguration::Describe(Fields& fields) {
    fields("KinesisDeliveryStreamName", KinesisDeliveryStreamName);
}

void AmplitudeConfiguration::Describe(Fields& fields) {
    fields("APIKey", APIKey);
}

void AnalyticsConfiguration::Describe(Fields& fields) {
    fields("false", false);
    fields("0", 0);
    fields("0", 0);
    fields("EventsToIgnore", EventsToIgnore);
    fields("EventsToRename", EventsToRename);
    fields("EventsForLTE", EventsForLTE);
    fields("false", false);
    fields("TalwickAnalyticsConfiguration", TalwickAnalyticsConfiguration);
    fields("false", false);
    fields("false", false);
    fields("false", false);
    fields("AmplitudeConfiguration", AmplitudeConfiguration);
}

bool AnalyticsConfiguration::Ignores(const std::string& eventName) const {
    return std::ranges::count(EventsToIgnore, eventName) != 0;
}

std::string AnalyticsConfiguration::TrackedName(const std::string& eventName) const {
    std::string name = ValueOr(EventsToRename, eventName, eventName);
    const bool inEvent = GameModeManager::CurrentGameMode() == GameModeConstants::LIMITED_TIME_EVENT;
    if (inEvent && std::ranges::count(EventsForLTE, name) != 0) name += "_LTE";
    return name;
}

void AwstBackendConfiguration::Describe(Fields& fields) {
    fields("AppName", AppName);
    fields("EndpointURL", EndpointURL);
}

void FirebaseBackendConfiguration::Describe(Fields& fields) {
    fields("StorageUrl", StorageUrl);
    fields("6000", 6000);
    fields("2", 2);
    fields("6000", 6000);
    fields("2", 2);
    fields("6000", 6000);
    fields("2", 2);
}

void BackendConfiguration::Describe(Fields& fields) {
    fields("60", 60);
    fields("true", true);
    fields("false", false);
    fields("AwsBackendConfiguration", AwsBackendConfiguration);
    fields("false", false);
    fields("FirebaseBackendConfiguration", FirebaseBackendConfiguration);
}

void AppodealAdsConfiguration::Describe(Fields& fields) {
    fields("AppKey", AppKey);
    fields("false", false);
    fields("false", false);
    fields("DisabledNetworks", DisabledNetworks);
}

void ApplovinAdsConfiguration::Describe(Fields& fields) {
    fields("false", false);
    fields("AppKey", AppKey);
    fields("AndroidRewardedVideoAdUnitId", AndroidRewardedVideoAdUnitId);
    fields("AndroidInterstitialAdUnitId", AndroidInterstitialAdUnitId);
    fields("AndroidBannerAdUnitId", AndroidBannerAdUnitId);
    fields("AppleRewardedVideoAdUnitId", AppleRewardedVideoAdUnitId);
    fields("AppleInterstitialAdUnitId", AppleInterstitialAdUnitId);
    fields("AppleBannerAdUnitId", AppleBannerAdUnitId);
}

void IronsourceAdsConfiguration::Describe(Fields& fields) {
    fields("AppKey", AppKey);
    fields("false", false);
    fields("AndroidAppKey", AndroidAppKey);
    fields("false", false);
    fields("IOSAppKey", IOSAppKey);
}

void AdsConfiguration::Describe(Fields& fields) {
    fields("false", false);
    fields("AppodealAdsConfiguration", AppodealAdsConfiguration);
    fields("false", false);
    fields("ApplovingAdsConfiguration", ApplovingAdsConfiguration);
    fields("false", false);
    fields("IronsourceAdsConfiguration", IronsourceAdsConfiguration);
}

void SdkConfiguration::Describe(Fields& fields) {
    fields("Environment", Environment);
    fields("false", false);
    fields("IgnoredTagsInSdkLogs", IgnoredTagsInSdkLogs);
    fields("SdkVersion", SdkVersion);
    fields("AnalyticsConfiguration", AnalyticsConfiguration);
    fields("BackendConfiguration", BackendConfiguration);
    fields("AdsConfiguration", AdsConfiguration);
}

std::shared_ptr<const SdkConfiguration> SdkConfiguration::Load(const std::string& key) {
    const ContentFile file = Assets::Locate("settings", key);
    try {
        return FromJson<std::shared_ptr<const SdkConfiguration>>(file.ReadJson(), {.Strict = true});
    } catch (const JsonError& failure) {
        throw ContentError(file.Name + ": " + failure.what());
    }
}

}  // namespace TalwickSdk
