/*
 * Ties the members of the level table's rows to their field names, and answers whether a station's
 * two conditions for automation are met. Both conditions are asked of the player's current state
 * at each call and change nothing.
 */
#include "game/factory/progression/progression_models.h"

#include "engine/core/fields.h"
#include "game/factory/player/pralo_player_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/transactions/transactions.h"

void GeneratorAutomatePrereq::Describe(Fields& fields) {
    fields("ResourceKey", ResourceKey);
    fields("ResourceCost", ResourceCost);
    fields("PibbleID", PibbleID);
    fields("PibbleLevel", PibbleLevel);
}

// Reaching the level is enough: a PibbleLevel of 3 is met at 3 and above.
bool GeneratorAutomatePrereq::MeetPibblePrereq() const {
    return PraloPlayerManager::Instance()->GetPibbleLevel(PibbleID) >= PibbleLevel;
}

bool GeneratorAutomatePrereq::MeetResourcePrereq() const {
    return ResourceManager::Instance()->GetResourceAmount(ResourceKey) >= ResourceCost;
}

void GeneratorProgressionModel::Describe(Fields& fields) {
    fields("GeneratorName", GeneratorName);
    fields("Prereq", Prereq);
}

void MilestoneModel::Describe(Fields& fields) {
    fields("ProgressionIndex", ProgressionIndex);
    fields("Reward", Reward);
}

void ProgressionModel::Describe(Fields& fields) {
    fields("LevelNumber", LevelNumber);
    fields("ScenePrefabName", ScenePrefabName);
    fields("MinAmountTasksNeeded", MinAmountTasksNeeded);
    fields("World", World);
    fields("RewardItemName", RewardItemName);
    fields("StoreAppointmentAmount", StoreAppointmentAmount);
    fields("StoreAppointmentTime", StoreAppointmentTime);
    fields("GeneratorsProgression", GeneratorsProgression);
    fields("TaskIds", TaskIds);
    fields("Milestones", Milestones);
    fields("BeltSpeed", BeltSpeed);
    // Null entries are removed on reading alone. ProgressionManager's indexing follows these
    // pointers without a check, so a null left in would crash it.
    if (fields.IsReading()) {
        std::erase(GeneratorsProgression, nullptr);
        std::erase(Milestones, nullptr);
    }
}
