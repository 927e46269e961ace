/*
 * Maps the events' configuration to its stored field names and builds the id of an event.
 */
#include "sdk/live/events/limited_time_event_model.h"

#include <fmt/format.h>

#include "engine/core/fields.h"

namespace TalwickSdk {

// A change to either part gives a new id, under which the player's counters and flags for the
// event are not found.
std::string LimitedTimeEventModel::Id() const {
    return fmt::format("{}_{}", Number, Name);
}

void LimitedTimeEventModel::Describe(Fields& fields) {
    fields("Number", Number);
    fields("Name", Name);
    fields("Prerequisites", Prerequisites);
    fields("Configurations", Configurations);
    fields("CustomData", CustomData);
}

void LimitedTimeEventsModel::Describe(Fields& fields) {
    fields("Events", Events);
    fields("UnlockPrerequisites", UnlockPrerequisites);
    fields("CustomData", CustomData);
    fields("EventDifferenceToKeep", EventDifferenceToKeep);
}

}  // namespace TalwickSdk
