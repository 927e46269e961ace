/*
 * Hands the members of the map and progress models to a Fields object, each under the member's own
 * name.
 */
#include "sdk/foundation/progress/progress_models.h"

#include "engine/core/fields.h"
#include "sdk/economy/transactions/transactions.h"

namespace TalwickSdk {

void Backend::LevelModel::Describe(Fields& fields) {
    fields("WorldId", WorldId);
    fields("LevelId", LevelId);
    fields("LevelMilestones", LevelMilestones);
    fields("Rewards", Rewards);
    fields("Prereqs", Prereqs);
    fields("CustomData", CustomData);
}

void WorldModel::Describe(Fields& fields) {
    fields("WorldId", WorldId);
    fields("Levels", Levels);
    fields("Prereqs", Prereqs);
}

void LevelProgressModel::Describe(Fields& fields) {
    fields("WorldId", WorldId);
    fields("LevelId", LevelId);
    fields("Score", Score);
}

// The world's id shows up at both depths, since GetLevelProgress also puts it in the level
// entries: level 5 of world 2 has WorldId 2 outside and inside.
void WorldProgressModel::Describe(Fields& fields) {
    fields("WorldId", WorldId);
    fields("CurrentLevel", CurrentLevel);
    fields("LevelsProgress", LevelsProgress);
}

}  // namespace TalwickSdk
