/*
 * Reads the SDK settings from JSON into plain structs and answers how an analytics event is named.
 * SdkConfiguration::Load locates the content file and has FromJson build the object; each Describe
 * pairs a JSON key with a member, and a nested block is described by its own struct in turn.
 * Ignores, TrackedName and SuffixedName work on the loaded lists and change nothing. The suffix
 * rule also reads the current game mode, so its result can differ from one call to the next.
 */
#include "sdk/foundation/configuration/sdk_configuration.h"

#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "sdk/foundation/startup/game_mode_manager.h"

namespace TalwickSdk {

void TalwickAnalyticsConfiguration::Describe(Fields& fields) {
    // The quoted text is the key in the settings file, so renaming it means changing the content
    // files too; the member can be renamed on its own.
    fields("KinesisDeliveryStreamName", KinesisDeliveryStreamName);
}

void AmplitudeConfiguration::Describe(Fields& fields) {
    fields("APIKey", APIKey);
}

void AnalyticsConfiguration::Describe(Fields& fields) {
    fields("DebugAnalyticsEvents", DebugAnalyticsEvents);
    fields("DispatchEventsPeriod", DispatchEventsPeriod);
    fields("HealthDispatchEventsPeriod", HealthDispatchEventsPeriod);
    fields("EventsToIgnore", EventsToIgnore);
    fields("EventsToRename", EventsToRename);
    fields("EventsForLTE", EventsForLTE);
    fields("UseTalwickAnalytics", UseTalwickAnalytics);
    // The block is optional and separate from its Use flag. Nothing here ties the two, so the flag
    // can be true while the block is absent, and a reader has to test both.
    fields("TalwickAnalyticsConfiguration", TalwickAnalyticsConfiguration);
    fields("UseFacebookAnalytics", UseFacebookAnalytics);
    fields("UseFirebaseAnalytics", UseFirebaseAnalytics);
    fields("UseAmplitude", UseAmplitude);
    fields("AmplitudeConfiguration", AmplitudeConfiguration);
}

// Matches the whole name exactly, case included, and compares the name as given, before any
// rename. An empty list ignores nothing.
bool AnalyticsConfiguration::Ignores(const std::string& eventName) const {
    return std::ranges::count(EventsToIgnore, eventName) != 0;
}

// One lookup, so a renamed name is not looked up again. With "a" renamed to "b" and "b" listed in
// EventsForLTE, "a" gives "b_LTE" during the event and "b" outside it. Ignored events are not
// filtered out here.
std::string AnalyticsConfiguration::TrackedName(const std::string& eventName) const {
    return SuffixedName(ValueOr(EventsToRename, eventName, eventName));
}

std::string AnalyticsConfiguration::SuffixedName(std::string name) const {
    const bool inEvent = GameModeManager::CurrentGameMode() == GameModeConstants::LIMITED_TIME_EVENT;
    // The list is compared with the name it is given, which from TrackedName is the renamed one:
    // an entry holding the old name of a renamed event would not match.
    if (inEvent && std::ranges::count(EventsForLTE, name) != 0) name += "_LTE";
    return name;
}

void AwstBackendConfiguration::Describe(Fields& fields) {
    fields("AppName", AppName);
    fields("EndpointURL", EndpointURL);
}

void FirebaseBackendConfiguration::Describe(Fields& fields) {
    fields("StorageUrl", StorageUrl);
    fields("AuthTimeout", AuthTimeout);
    // A divisor, not a share: with the defaults 6000 and 2 the warning is due after 3000 ms, and a
    // larger number brings it sooner.
    fields("AuthTimeoutWarningFraction", AuthTimeoutWarningFraction);
    fields("StorageTimeout", StorageTimeout);
    fields("StorageTimeoutWarningFraction", StorageTimeoutWarningFraction);
    fields("FirestoreTimeout", FirestoreTimeout);
    fields("FirestoreTimeoutWarningFraction", FirestoreTimeoutWarningFraction);
}

void BackendConfiguration::Describe(Fields& fields) {
    fields("SecondsBetweenPlayerDataLocalSaves", SecondsBetweenPlayerDataLocalSaves);
    fields("AllowOfflineLoad", AllowOfflineLoad);
    fields("UseAwsBackend", UseAwsBackend);
    fields("AwsBackendConfiguration", AwsBackendConfiguration);
    fields("UseFirebaseBackend", UseFirebaseBackend);
    // Unlike the block above this one is not optional, so its default limits exist even when the
    // file says nothing about it.
    fields("FirebaseBackendConfiguration", FirebaseBackendConfiguration);
}

void AppodealAdsConfiguration::Describe(Fields& fields) {
    fields("AppKey", AppKey);
    fields("UseLocationServices", UseLocationServices);
    fields("ChildDirectedApp", ChildDirectedApp);
    fields("DisabledNetworks", DisabledNetworks);
}

void ApplovinAdsConfiguration::Describe(Fields& fields) {
    fields("DebugIntegration", DebugIntegration);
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
    fields("OverrideForAndroid", OverrideForAndroid);
    fields("AndroidAppKey", AndroidAppKey);
    fields("OverrideForIOS", OverrideForIOS);
    fields("IOSAppKey", IOSAppKey);
}

void AdsConfiguration::Describe(Fields& fields) {
    fields("UseAppodeal", UseAppodeal);
    fields("AppodealAdsConfiguration", AppodealAdsConfiguration);
    fields("UseApplovin", UseApplovin);
    // The key has to be written in the file exactly as it stands here.
    fields("ApplovingAdsConfiguration", ApplovingAdsConfiguration);
    fields("UseIronsource", UseIronsource);
    fields("IronsourceAdsConfiguration", IronsourceAdsConfiguration);
}

void SdkConfiguration::Describe(Fields& fields) {
    fields("Environment", Environment);
    fields("DebugSdkEvents", DebugSdkEvents);
    fields("IgnoredTagsInSdkLogs", IgnoredTagsInSdkLogs);
    fields("SdkVersion", SdkVersion);
    fields("AnalyticsConfiguration", AnalyticsConfiguration);
    fields("BackendConfiguration", BackendConfiguration);
    fields("AdsConfiguration", AdsConfiguration);
}

std::shared_ptr<const SdkConfiguration> SdkConfiguration::Load(const std::string& key) {
    // Stays outside the try, so a failure to locate the file passes through as it is.
    const ContentFile file = Assets::Locate("settings", key);
    try {
        return FromJson<std::shared_ptr<const SdkConfiguration>>(file.ReadJson(), {.Strict = true});
    } catch (const JsonError& failure) {
        // A JsonError alone does not say which file it came from, so the file's name is put in
        // front. Other exceptions are not caught.
        throw ContentError(file.Name + ": " + failure.what());
    }
}

}  // namespace TalwickSdk
