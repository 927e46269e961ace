/*
 * Turns tracked events into Firebase events and holds them in eventsToTrack_ until the dependency
 * check started by Initialize has answered. DependenciesChecked then sends the held events in
 * their order, or discards them if the check failed.
 */
#include "analytics/modules/adapters/firebase_adapter.h"

#include "analytics/modules/tracking/value_text.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace QModules::Analytics {
namespace {

namespace Firebase = Platform::FirebaseAnalytics;

Firebase::Parameters ToParameters(const Properties& eventData) {
    Firebase::Parameters parameters;
    for (const auto& [key, value] : eventData) {
        const std::string text = ValueText(value);
        parameters.push_back({ReplaceAll(key, " ", "_"), text});
        const auto number = ParseNumber<double>(text);
        // A value whose text is "12" is logged as the number 12, while one that parses to infinity
        // or NaN stays text.
        if (number && std::isfinite(*number)) parameters.back().Value = *number;
    }
    return parameters;
}

}  // namespace

void FirebaseAdapterEnabled::Initialize() {
    Firebase::CheckDependencies(Guarded(std::bind_front(&FirebaseAdapterEnabled::DependenciesChecked, this)));
}

void FirebaseAdapterEnabled::DependenciesChecked(Firebase::DependencyStatus status) {
    // The list is emptied whatever the status is, so a failed check also drops what was waiting.
    const auto waiting = std::exchange(eventsToTrack_, {});
    hasDependenciesOk_ = status == Firebase::DependencyStatus::Available;
    if (!*hasDependenciesOk_)
        return Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    for (const FirebaseEventCache& event : waiting) Firebase::LogEvent(event.eventName, event.parameters);
}

void FirebaseAdapterEnabled::TrackEvent(const std::string& eventName, const Properties& eventData) {
    if (!hasDependenciesOk_.has_value()) {
        // Parameters are converted now, so the wait keeps no reference to the caller's data.
        eventsToTrack_.push_back({eventName, ToParameters(eventData)});
    } else if (*hasDependenciesOk_) {
        Firebase::LogEvent(eventName, ToParameters(eventData));
    }
}

}  // namespace QModules::Analytics
