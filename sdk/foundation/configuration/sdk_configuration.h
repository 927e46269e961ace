// The SDK's settings: one file under content/settings/sdk/ for each environment. They do not change
// while the game runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/prelude.h"

namespace TalwickSdk {

struct TalwickAnalyticsConfiguration {
    std::string KinesisDeliveryStreamName;

    void Describe(Fields& fields);
};

struct AmplitudeConfiguration {
    std::string APIKey;

    void Describe(Fields& fields);
};

struct AnalyticsConfiguration {
    bool DebugAnalyticsEvents = false;
    /// Seconds of game time.
    float DispatchEventsPeriod = 0;
    float HealthDispatchEventsPeriod = 0;
    std::vector<std::string> EventsToIgnore;
    OrderedMap<std::string, std::string> EventsToRename;
    /// These get the suffix "_LTE" during a limited-time event.
    std::vector<std::string> EventsForLTE;
    bool UseTalwickAnalytics = false;
    std::optional<TalwickSdk::TalwickAnalyticsConfiguration> TalwickAnalyticsConfiguration;
    bool UseFacebookAnalytics = false;
    bool UseFirebaseAnalytics = false;
    bool UseAmplitude = false;
    std::optional<TalwickSdk::AmplitudeConfiguration> AmplitudeConfiguration;

    void Describe(Fields& fields);

    bool Ignores(const std::string& eventName) const;
    /// The name after the rename and suffix rules, in the current game mode.
    std::string TrackedName(const std::string& eventName) const;
    /// The name after the suffix rule alone.
    std::string SuffixedName(std::string name) const;
};

struct AwstBackendConfiguration {
    std::string AppName;
    std::string EndpointURL;

    void Describe(Fields& fields);
};

/// Limits are milliseconds; a warning is raised after the limit divided by its fraction.
struct FirebaseBackendConfiguration {
    std::string StorageUrl;
    int AuthTimeout = 6000;
    int AuthTimeoutWarningFraction = 2;
    int StorageTimeout = 6000;
    int StorageTimeoutWarningFraction = 2;
    int FirestoreTimeout = 6000;
    int FirestoreTimeoutWarningFraction = 2;

    void Describe(Fields& fields);
};

struct BackendConfiguration {
    float SecondsBetweenPlayerDataLocalSaves = 60;
    /// Whether start-up goes on when the cloud does not answer.
    bool AllowOfflineLoad = true;
    bool UseAwsBackend = false;
    std::optional<AwstBackendConfiguration> AwsBackendConfiguration;
    bool UseFirebaseBackend = false;
    TalwickSdk::FirebaseBackendConfiguration FirebaseBackendConfiguration;

    void Describe(Fields& fields);
};

struct AppodealAdsConfiguration {
    std::string AppKey;
    bool UseLocationServices = false;
    bool ChildDirectedApp = false;
    std::vector<std::string> DisabledNetworks;

    void Describe(Fields& fields);
};

struct ApplovinAdsConfiguration {
    bool DebugIntegration = false;
    std::string AppKey;
    std::string AndroidRewardedVideoAdUnitId;
    std::string AndroidInterstitialAdUnitId;
    std::string AndroidBannerAdUnitId;
    std::string AppleRewardedVideoAdUnitId;
    std::string AppleInterstitialAdUnitId;
    std::string AppleBannerAdUnitId;

    void Describe(Fields& fields);
};

struct IronsourceAdsConfiguration {
    std::string AppKey;
    bool OverrideForAndroid = false;
    std::string AndroidAppKey;
    bool OverrideForIOS = false;
    std::string IOSAppKey;

    void Describe(Fields& fields);

    const std::string& GetAppKey() const { return OverrideForAndroid ? AndroidAppKey : AppKey; }
};

/// For an ad provider that a game plugs in; the SDK itself reads none of it.
struct AdsConfiguration {
    bool UseAppodeal = false;
    std::optional<TalwickSdk::AppodealAdsConfiguration> AppodealAdsConfiguration;
    bool UseApplovin = false;
    std::optional<ApplovinAdsConfiguration> ApplovingAdsConfiguration;
    bool UseIronsource = false;
    std::optional<TalwickSdk::IronsourceAdsConfiguration> IronsourceAdsConfiguration;

    void Describe(Fields& fields);
};

struct SdkConfiguration {
    /// "dev", "staging" or "prod".
    std::string Environment;
    bool DebugSdkEvents = false;
    std::vector<std::string> IgnoredTagsInSdkLogs;
    std::string SdkVersion;
    std::optional<TalwickSdk::AnalyticsConfiguration> AnalyticsConfiguration;
    TalwickSdk::BackendConfiguration BackendConfiguration;
    std::optional<TalwickSdk::AdsConfiguration> AdsConfiguration;

    void Describe(Fields& fields);

    static std::shared_ptr<const SdkConfiguration> Load(const std::string& key);
};

}  // namespace TalwickSdk
