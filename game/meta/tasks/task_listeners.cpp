/*
 * Turns events of the factory, the economy and the player into task progress. Each OnEnable runs
 * the base first and then subscribes for as long as the component is enabled. The handlers choose
 * the tasks concerned through AdvanceFor, AdvanceIf or AdvanceAll, which pass the progress on to
 * the task manager. That progress is a fixed 1, the amount the event carries, or 0 where the event
 * only prompts the tasks to be looked at again.
 */
#include "game/meta/tasks/task_listeners.h"

#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/generators/pralo_resource_generator_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/foundation/player/player_events.h"

namespace {
// False when the level has no stations or the last entry is null. The empty test must come first,
// because back() on an empty list is undefined.
bool IsLastStation(const std::string& generatorName) {
    const GeneratorList stations = PraloGeneratorManager::Instance()->GetCurrentLevelGenerators();
    return !stations.empty() && stations.back() && stations.back()->Name == generatorName;
}
}  // namespace

void AutomateGeneratorTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    WhileEnabled(GeneratorManager::OnAutomateGeneration,
                 [this](const std::string& station) { AdvanceFor(station, 1); });
}

void UnlockGeneratorTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    WhileEnabled(GeneratorManager::OnGeneratorFirstPurchase,
                 [this](const std::string& station) { AdvanceFor(station, 1); });
}

void UpgradeGeneratorTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    // Advances by the amount bought: a purchase of 10 levels counts as 10, not as one purchase.
    WhileEnabled(GeneratorManager::OnPurchasedGenerator,
                 [this](const std::string& station, int amount, const auto& /*cost*/) {
                     AdvanceFor(station, amount);
                 });
}

void UnlockGeneratorSlotTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    // The slot's number is ignored, so any unlocked slot of a fitting station is one step.
    WhileEnabled(PraloGeneratorManager::OnConveyorBeltGeneratorSlotUnlocked,
                 [this](const std::string& station, int /*slot*/) { AdvanceFor(station, 1); });
}

void SellPraloTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    WhileEnabled(PraloResourceGeneratorManager::OnProductCashed, [this] { AdvanceAll(1); });
}

void SellFinishedPraloTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    // The same event as for SellPraloTaskListener, but only sales from the last station count.
    // Which one is last is looked up at each sale, so it follows the current level.
    WhileEnabled(PraloResourceGeneratorManager::OnProductCashed,
                 [this](const std::string& station, const std::string& /*resource*/, double /*price*/) {
                     if (IsLastStation(station)) AdvanceAll(1);
                 });
}

void GetCurrencyTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    WhileEnabled(PlayerEvents::OnCurrencyBalanceChanged, [this](const std::string& currency, int delta) {
        // The lambda may hold the currency by reference because AdvanceIf has finished with it
        // before the handler returns.
        AdvanceIf(delta, [&](const GetCurrencyTaskModel& task) { return task.CurrencyKey == currency; });
    });
    WhileEnabled(ResourceGenerationManager::OnProcessOfflineFinished, [this] { AdvanceAll(0); });
}

void GetResourceTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    WhileEnabled(
        ResourceManager::OnResourceBalanceChanged, [this](const std::string& resource, double delta) {
            // Spending does not undo progress: after a gain of 50 and a loss of 30, the tasks have
            // been given 50.
            if (delta <= 0) return;
            AdvanceIf(delta, [&](const GetResourceTaskModel& task) { return task.ResourceKey == resource; });
        });
}

void GetResourcePerSecondTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    // One handler serves three events and ignores what they carry, since it has no gain of its own
    // to add.
    const auto recompute = [this] { AdvanceAll(0); };
    WhileEnabled(GeneratorManager::OnAutomateGeneration, recompute);
    WhileEnabled(GameplayModifiersManager::OnGameplayModifiersApplied, recompute);
    WhileEnabled(GameplayModifiersManager::OnGameplayModifiersRemoved, recompute);
    WhileEnabled(GeneratorManager::OnPurchasedGenerator,
                 [this](const std::string& /*station*/, int purchased, const auto& /*cost*/) {
                     if (purchased > 0) AdvanceAll(0);
                 });
}
