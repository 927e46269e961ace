/*
 * Gives out one shared tracker per record class and passes what trackers report on to listeners.
 * The Track methods send nothing themselves: they raise events, and progression events go through
 * TrackEvent like the rest.
 */
#include "analytics/modules/tracking/tracker.h"

#include "engine/core/run_state.h"
#include "engine/core/types.h"

namespace QModules::Analytics {
namespace {

// The one list of progression events, used both to recognise a name and to send it. A value
// without a row here is silently not tracked.
constexpr std::pair<EProgressionEvent, std::string_view> ProgressionEvents[] = {
    {EProgressionEvent::D3PROGRESSION_TOP_5, "D3PROGRESSION_TOP_5"},
    {EProgressionEvent::D3PROGRESSION_TOP_20, "D3PROGRESSION_TOP_20"},
    {EProgressionEvent::D3PROGRESSION_TOP_50, "D3PROGRESSION_TOP_50"},
};

// Keyed by factory and not by name, so names that lead to the same factory share one tracker.
struct Trackers {
    std::map<Types::RecordFactory, std::shared_ptr<Described>> ByClass;
};

}  // namespace

bool IsProgressionEvent(std::string_view eventName) {
    return std::ranges::any_of(ProgressionEvents,
                               [&](const auto& event) { return event.second == eventName; });
}

// Null for an unknown name. Otherwise the first call makes the tracker and later ones return the
// same object, which the map keeps alive.
std::shared_ptr<Described> AScriptableTracker::Find(const std::string& name) {
    const Types::RecordFactory make = Types::FindRecord(name);
    if (make == nullptr) return nullptr;
    // Indexing adds an empty slot for a new class, filled just below. References into a std::map
    // stay good even if other trackers are added meanwhile.
    auto& tracker = RunState<Trackers>().ByClass[make];
    if (!tracker) tracker = make();
    return tracker;
}

void AScriptableTracker::TrackEvent(const std::string& eventName, const Properties& eventData,
                                    ETrackingEndpoint endPoint) {
    onEventTracked.Raise(eventName, eventData, endPoint);
}

void AScriptableTracker::TrackRevenue(const std::string& itemId, int quantity, float priceInUsd) {
    onRevenueTracked.Raise(itemId, quantity, priceInUsd);
}

void AScriptableTracker::TrackProgressionEvent(EProgressionEvent progressionEvent,
                                               const Properties& callbackParameters) {
    for (const auto& [event, name] : ProgressionEvents) {
        if (event == progressionEvent)
            TrackEvent(std::string(name), callbackParameters, ETrackingEndpoint::ADJUST);
    }
}

}  // namespace QModules::Analytics
