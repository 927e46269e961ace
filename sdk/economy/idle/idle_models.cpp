/*
 * Maps the idle record and the "game" record to named fields, and clears null map entries on
 * reading so that later code can dereference them unchecked.
 */
#include "sdk/economy/idle/idle_models.h"

#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace TalwickSdk {
namespace {

template <class Map>
void DropNullEntries(Map& map) {
    // Erasing invalidates the iterator, so the loop continues from the one that erase returns and
    // has no step of its own.
    for (auto entry = map.begin(); entry != map.end();)
        entry = entry->second ? std::next(entry) : map.erase(entry);
}

}  // namespace

void SavedStatModel::Describe(Fields& fields) {
    fields("Game", Game);
    fields("Life", Life);
    fields("LifeMax", LifeMax);
    fields("All", All);
    fields("AllMax", AllMax);
}

void IdleUserModel::Describe(Fields& fields) {
    fields("Generators", Generators);
    fields("Resources", Resources);
    fields("SavedStats", SavedStats);
    if (fields.IsReading()) {
        DropNullEntries(Generators);
        DropNullEntries(SavedStats);
    }
}

// The key is mapped at each call and nothing is kept here, so callers that need a stable value
// hold their own copy.
IdleGameModel IdleGameModel::Load() {
    return ConfigHelper::LoadConfig<IdleGameModel>(LimitedTimeEventsManager::MapKey("game"))
        .value_or(IdleGameModel{});
}

void IdleGameModel::Describe(Fields& fields) {
    fields("StartingBalance", StartingBalance);
    fields("MinOfflineTime", MinOfflineTime);
    fields("CustomData", CustomData);
}

}  // namespace TalwickSdk
