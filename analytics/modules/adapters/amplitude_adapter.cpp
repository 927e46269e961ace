/*
 * Passes events, revenue and uploads to the one shared Amplitude client, which Initialize sets up
 * from the settings.
 */
#include "analytics/modules/adapters/amplitude_adapter.h"

#include "platform/telemetry/amplitude.h"

namespace QModules::Analytics {

using Platform::Amplitude;

void AmplitudeAdapterEnabled::Initialize() {
    Amplitude& amplitude = Amplitude::Instance();
    amplitude.SetLogging(settings_.enableAmplitudeLogs);
    amplitude.Init(settings_.amplitudeApiKey);
    // An empty id is not passed on, so it cannot replace the one the client has.
    if (!customUserId_.empty()) amplitude.SetUserId(customUserId_);
    // The settings say what to track and the options what to disable, hence each negation:
    // trackCity false gives disableCity true.
    amplitude.SetTrackingOptions({
        {"disableCity", !settings_.trackCity},
        {"disableIPAddress", !settings_.trackIPAddress},
        {"disableIDFV", !settings_.trackIDFV},
        {"disableIDFA", !settings_.trackIDFA},
        {"disableCountry", !settings_.trackCountry},
        {"disableCarrier", !settings_.trackCarrier},
        {"disableADID", !settings_.trackAdvertisingId},
    });
}

void AmplitudeAdapterEnabled::TrackEvent(const std::string& eventName, const Properties& eventData,
                                         const Properties& userData) {
    Amplitude& amplitude = Amplitude::Instance();
    // Both steps must come before LogEvent; without the clearing, a property absent from this set,
    // such as "variant", could linger from the last event.
    amplitude.ClearUserProperties();
    amplitude.SetUserProperties(userData);
    amplitude.LogEvent(eventName, eventData);
}

void AmplitudeAdapterEnabled::UploadEvents() {
    Amplitude::Instance().UploadEvents();
}

void AmplitudeAdapterEnabled::TrackRevenue(const std::string& itemId, int quantity, float priceInUSD) {
    Amplitude::Instance().LogRevenue(itemId, quantity, priceInUSD);
}

}  // namespace QModules::Analytics
