/*
 * Maps the stored analytics setting to its members and checks that the enabled services have their
 * keys. The enable switches are read through the is...Enabled methods, so the check follows the
 * same platform choice as the adapters.
 */
#include "analytics/modules/core/analytics_module_settings.h"

#include "engine/core/fields.h"
#include "engine/core/strings.h"

namespace QModules::Analytics {

// Each string is the name in the stored setting; changing one cuts its member off from existing
// data.
void AnalyticsModuleSettings::Describe(Fields& fields) {
    fields("maxSessionPauseTime", maxSessionPauseTime);
    fields("enableAmplitudeAndroid", enableAmplitudeAndroid);
    fields("enableAmplitudeIos", enableAmplitudeIos);
    fields("amplitudeApiKey", amplitudeApiKey);
    fields("enableAmplitudeLogs", enableAmplitudeLogs);
    fields("trackCarrier", trackCarrier);
    fields("trackAdvertisingId", trackAdvertisingId);
    fields("trackCity", trackCity);
    fields("trackIPAddress", trackIPAddress);
    fields("trackIDFV", trackIDFV);
    fields("trackIDFA", trackIDFA);
    fields("trackCountry", trackCountry);
    fields("enableFacebookAndroid", enableFacebookAndroid);
    fields("enableFacebookIos", enableFacebookIos);
    fields("facebookAppId", facebookAppId);
    fields("enableFirebaseAndroid", enableFirebaseAndroid);
    fields("enableFirebaseIOS", enableFirebaseIOS);
    fields("enableAdjustAndroid", enableAdjustAndroid);
    fields("enableAdjustIos", enableAdjustIos);
    fields("adjustIosAppToken", adjustIosAppToken);
    fields("adjustAndroidAppToken", adjustAndroidAppToken);
    fields("adjustEnvironment", adjustEnvironment);
    fields("adjustLogLevel", adjustLogLevel);
    fields("adjustSigSdkFile", adjustSigSdkFile);
    fields("maxWaitForInstallParameters", maxWaitForInstallParameters);
    fields("simulateDelayForInstallParameters", simulateDelayForInstallParameters);
    // List order matters: it settles ties in executionOrder and decides which
    // AnalyticsModuleTracker runs the session.
    fields("trackers", trackers);
}

bool AnalyticsModuleSettings::IsValid(std::vector<std::string>& errors) const {
    // Earlier contents are discarded, so the list describes this check alone.
    errors.clear();
    // A key of spaces counts as missing. With Amplitude and Adjust on, both keys blank and
    // Facebook off, two errors are listed and the result is false.
    if (isAmplitudeEnabled() && Trim(amplitudeApiKey).empty()) errors.emplace_back("Invalid Amplitude key");
    if (isFacebookEnabled() && Trim(facebookAppId).empty()) errors.emplace_back("Invalid Facebook App Id");
    // Checks the token for this platform only, so a blank iOS token is not reported.
    if (isAdjustEnabled() && Trim(adjustAppToken()).empty())
        errors.emplace_back("Adjust app token cannot be empty");
    return errors.empty();
}

}  // namespace QModules::Analytics
