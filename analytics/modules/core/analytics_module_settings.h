// The setting "Analytics/Settings", read once when the module starts. This platform follows the Android
// switches; the iOS ones and the signature file are for the packaging of a port.
#pragma once

#include <string>
#include <vector>

#include "analytics/modules/prelude.h"
#include "platform/telemetry/adjust.h"

namespace QModules::Analytics {

struct AnalyticsModuleSettings {
    /// A longer pause, in seconds, ends the session.
    float maxSessionPauseTime = 300;

    bool enableAmplitudeAndroid = true;
    bool enableAmplitudeIos = true;
    std::string amplitudeApiKey;
    bool enableAmplitudeLogs = false;
    bool trackCarrier = false;
    bool trackAdvertisingId = true;
    bool trackCity = true;
    bool trackIPAddress = true;
    bool trackIDFV = true;
    bool trackIDFA = true;
    bool trackCountry = true;

    bool enableFacebookAndroid = true;
    bool enableFacebookIos = true;
    std::string facebookAppId;

    bool enableFirebaseAndroid = false;
    bool enableFirebaseIOS = false;

    bool enableAdjustAndroid = true;
    bool enableAdjustIos = true;
    std::string adjustIosAppToken;
    std::string adjustAndroidAppToken;
    Platform::AdjustEnvironment adjustEnvironment = Platform::AdjustEnvironment::Sandbox;
    Platform::AdjustLogLevel adjustLogLevel = Platform::AdjustLogLevel::Verbose;
    std::string adjustSigSdkFile;
    /// Only its whole seconds count.
    float maxWaitForInstallParameters = 10;
    float simulateDelayForInstallParameters = 0;

    /// Class names; one of them must be AnalyticsModuleTracker.
    std::vector<std::string> trackers;

    void Describe(Fields& fields);

    bool isAmplitudeEnabled() const { return enableAmplitudeAndroid; }
    bool isFacebookEnabled() const { return enableFacebookAndroid; }
    bool isFirebaseEnabled() const { return enableFirebaseAndroid; }
    bool isAdjustEnabled() const { return enableAdjustAndroid; }
    const std::string& adjustAppToken() const { return adjustAndroidAppToken; }

    /// Whether every enabled service has its key. For checking a configuration; the module does not ask.
    bool IsValid(std::vector<std::string>& errors) const;
};

}  // namespace QModules::Analytics
