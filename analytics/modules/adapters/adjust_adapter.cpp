/*
 * Starts Adjust, brings its attributions to the main thread and sends it events. Initialize sets a
 * time limit beside the client, so the wait for install parameters ends with an attribution or
 * with the timeout. TrackEvent drops progression events that are too late or already sent, using a
 * list kept in the preferences, and turns a price into revenue.
 */
#include "analytics/modules/adapters/adjust_adapter.h"

#include "analytics/modules/tracking/stored_json.h"
#include "analytics/modules/tracking/value_text.h"
#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace QModules::Analytics {
namespace {

using Platform::AdjustAttribution;
using Platform::AdjustEvent;

// The last day counts: an event on day 3 is sent, one on day 4 is not.
constexpr int LastDayForProgressionEvents = 3;

// Removes what it reads, so that the revenue fields do not turn up again among the callback
// parameters.
Json Take(Properties& parameters, const std::string& key) {
    Json value = ValueOr(parameters, key);
    parameters.erase(key);
    return value;
}

/// None when it has a price that makes no revenue.
std::optional<AdjustEvent> MakeEvent(const std::string& eventName, Properties parameters) {
    AdjustEvent event{.Token = eventName};
    if (parameters.contains("price")) {
        // By way of its text, which is all that is left of a price that waited in the queue.
        event.Revenue = ParseNumber<double>(ValueText(Take(parameters, "price")));
        event.Currency = Take(parameters, "currency").ToText();
        event.TransactionId = Take(parameters, "transactionId").ToText();
        // A price of "3.493" with "USD" makes revenue; a price that is no number, or one without a
        // currency, makes no event at all.
        if (!event.Revenue || event.Currency.empty()) return std::nullopt;
    }
    for (const auto& [name, value] : parameters) {
        event.CallbackParameters.emplace_back(name, value.IsNull() ? "null" : ValueText(value));
    }
    return event;
}

}  // namespace

// Reads back the progression events sent in earlier launches, so that "once" holds across
// restarts. Settings and tracker are held by reference and must outlive the adapter.
AdjustAdapterEnabled::AdjustAdapterEnabled(const AnalyticsModuleSettings& settings,
                                           AnalyticsModuleTracker& analyticsTracker,
                                           AttributionHandler onAttributionChanged)
    : settings_(settings),
      analyticsTracker_(analyticsTracker),
      onAttributionChanged_(std::move(onAttributionChanged)),
      progressionEventsTracked_(JsonListUtility::FromJson<std::string>(
          Platform::Preferences::GetString(PROGRESSION_EVENTS_TRACKED_KEY, "{}"))) {}

void AdjustAdapterEnabled::Initialize(InstallParameters& installParameters) {
    Routines::Start(this, CheckForAttributionTimeout(&installParameters));
    Platform::Adjust::Client().Start({
        .AppToken = settings_.adjustAppToken(),
        .Environment = settings_.adjustEnvironment,
        .AllowSuppressLog = true,
        .LogLevel = settings_.adjustLogLevel,
        .SendInBackground = true,
        .EventBuffering = true,
        .UrlStrategy = "india",
        .CostData = true,
        .OnAttribution = AttributionChangedDelegate(),
    });
}

AdjustAdapterEnabled::AttributionHandler AdjustAdapterEnabled::AttributionChangedDelegate() {
    const AttributionHandler arrive = Guarded([this](const AdjustAttribution& attribution) {
        Routines::Start(this, SynchronizeAttributionChangedWithMainThread(attribution));
    });
    // The attribution is copied into the posted call, as the reference need not outlast Adjust's
    // own call.
    return [mainThread = Dispatcher(), arrive](const AdjustAttribution& attribution) {
        mainThread.Post([arrive, attribution] { arrive(attribution); });
    };
}

Routine AdjustAdapterEnabled::SynchronizeAttributionChangedWithMainThread(AdjustAttribution attribution) {
    // Set before the simulated delay, or the timeout could end the wait while an attribution that
    // has arrived is being held back.
    attributionArrived_ = true;
    // A setting of 1.5 gives 1500 and a wait of 1.5 seconds; less than a millisecond gives 0 and
    // no wait.
    const int delayMilliseconds = Truncate(settings_.simulateDelayForInstallParameters * 1000);
    if (delayMilliseconds > 0) co_await RealSeconds(delayMilliseconds / 1000.0);
    onAttributionChanged_(attribution);
}

Routine AdjustAdapterEnabled::CheckForAttributionTimeout(InstallParameters* installParameters) {
    // Whole seconds only: 2.9 waits for 2.
    co_await RealSeconds(Truncate(settings_.maxWaitForInstallParameters));
    // One that has arrived ends the wait itself, when it is handed over.
    if (!attributionArrived_) installParameters->Timeout();
}

void AdjustAdapterEnabled::TrackEvent(const std::string& eventName, const Properties& parameters) {
    const bool isProgression = IsProgressionEvent(eventName);
    if (isProgression && (analyticsTracker_.daysAfterInstall() > LastDayForProgressionEvents ||
                          std::ranges::count(progressionEventsTracked_, eventName) != 0)) {
        return;
    }

    const std::optional<AdjustEvent> event = MakeEvent(eventName, parameters);
    // Leaves before the list is touched, so a refused progression event is not marked as sent.
    if (!event) return Log::Error("The revenue event {} needs a numeric price and a currency", eventName);
    Platform::Adjust::Client().Track(*event);

    if (!isProgression) return;
    progressionEventsTracked_.push_back(eventName);
    Platform::Preferences::SetString(PROGRESSION_EVENTS_TRACKED_KEY,
                                     JsonListUtility::ToJson(progressionEventsTracked_));
}

}  // namespace QModules::Analytics
