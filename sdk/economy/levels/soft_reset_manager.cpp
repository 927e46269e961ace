/*
 * Ends a run and starts the next one with the permanent effects earned so far. SoftReset clears
 * the run's statistics, resources, generators and modifiers, raises the prestige counter and sends
 * the player data. It does not apply the newly earned effect itself: that happens in StartLoading,
 * which loads the configuration and then applies as many effects as there are prestiges. The
 * counter, kept per game mode, is the only link between the two.
 */
#include "sdk/economy/levels/soft_reset_manager.h"

#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace TalwickSdk {
namespace {

using GameModeManager::CurrentGameMode;

// Read from the player's data on each call, so the answer changes as soon as SetDataToUpdate has
// run.
int PrestigesDone() {
    return PlayerManager::Instance()->GetCounter(CountersConstants::SOFT_RESET_AMOUNT, CurrentGameMode());
}

}  // namespace

void SoftResetModel::Describe(Fields& fields) {
    fields("SoftResetEffects", SoftResetEffects);
    fields("CustomData", CustomData);
    fields("SceneName", SceneName);
}

void SoftResetManager::StartLoading() {
    config_ = ConfigHelper::LoadConfig<SoftResetModel>(LimitedTimeEventsManager::MapKey("soft_reset"))
                  .value_or(SoftResetModel{});
    ApplySoftResetEffects();
    FinishedLoading(true);
}

// Removal goes by tag, so an effect is cleared here only if its configuration gives it the
// SoftReset tag.
void SoftResetManager::ApplySoftResetEffects() {
    // The modifiers may outlive this scene, and with them the effects that an earlier load applied.
    GameplayModifiersManager::Instance()->RemoveGameplayModifiersWithTag(ModifierTags::SoftReset);
    // Three prestiges with five effects apply the first three; eight prestiges apply all five. The
    // lower bound of 0 matters because a view cannot take a negative number of elements.
    for (const auto& effect : config_.SoftResetEffects | std::views::take(std::max(0, PrestigesDone()))) {
        GameplayModifiersManager::Instance()->ApplyGameplayModifier(effect);
    }
}

void SoftResetManager::SoftReset(bool changeScene) {
    IdleUserManager& idle = *IdleUserManager::Instance();
    // Must be read before the statistics are reset, or analytics would receive the level of the
    // new run.
    const double levelReached =
        idle.GetSavedStat(IdleUserManager::LEVEL_SAVED_STAT, GameModeConstants::NONE)->Game;

    idle.SoftResetStats();
    ResourceManager::Instance()->SoftResetResources();
    idle.SoftResetGenerators();
    GameplayModifiersManager::Instance()->RemoveGameplayModifiersWithTag(ModifierTags::Rank);
    GameplayModifiersManager::Instance()->RemoveGameplayModifiersWithTag(ModifierTags::SoftReset);

    // Collected after the resets, so the idle record contributes the state of the new run, not of
    // the old one.
    DataUpdates update;
    SetDataToUpdate(update);
    PlayerManager::Instance()->SetPlayerData(update, CurrentGameMode());

    // Listeners run once the reset is complete and the data has been handed over. The scene change
    // comes last, so that they and the analytics event are served before this scene is left.
    OnSoftReset.Raise();
    TrackEvent({{"CurrentLevel", levelReached}});
    if (changeScene && !config_.SceneName.empty()) TalwickSceneManager::LoadScene(config_.SceneName, false);
}

// An override must call this version, or the prestige is not counted and no further effect is
// earned.
void SoftResetManager::SetDataToUpdate(DataUpdates& dataToUpdate) {
    PlayerManager::Instance()->SetCounter(CountersConstants::SOFT_RESET_AMOUNT, 1, CurrentGameMode(), true);
    IdleUserManager::Instance()->SetData(dataToUpdate);
}

void SoftResetManager::TrackEvent(AnalyticsData data) {
    // The counter already includes this prestige: after two earlier ones it reports 3. The map was
    // passed by value, so the caller's data is unchanged.
    data["AmountPrestigesDone"] = PrestigesDone();
    AnalyticsManager::Instance()->TrackCustomEvent("NewPrestige", data);
}

std::shared_ptr<GameplayModifierModel> SoftResetManager::GetResetRewards(int modifierIndex) const {
    const GameplayModifiers& effects = config_.SoftResetEffects;
    return modifierIndex >= 0 && modifierIndex < std::ssize(effects) ? effects[modifierIndex] : nullptr;
}

}  // namespace TalwickSdk
