// The title-data record "events".
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/foundation/prerequisites/prerequisite.h"

namespace TalwickSdk {

struct LimitedTimeEventModel {
    static constexpr int NoNumber = -1;

    int Number = 0;
    std::string Name;
    /// The window is two TimePrereq entries: "lt" holds the start and "gt" the end.
    PrerequisiteList Prerequisites;
    /// A configuration key, and the key that the event reads in its place.
    OrderedMap<std::string, std::string> Configurations;
    OrderedMap<std::string, Json> CustomData;

    /// "7_winter". Names the event's partition of the player data.
    std::string Id() const;
    void Describe(Fields& fields);
};

struct LimitedTimeEventsModel {
    std::vector<LimitedTimeEventModel> Events;
    PrerequisiteList UnlockPrerequisites;
    OrderedMap<std::string, std::string> CustomData;
    int EventDifferenceToKeep = 3;

    void Describe(Fields& fields);
};

}  // namespace TalwickSdk
