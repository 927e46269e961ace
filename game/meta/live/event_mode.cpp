/*
 * Adapts the scene when the current mode is an event, and subscribes to nothing in the main game.
 * Once everything has loaded, it redraws the upgrade currency's label and hides the objects that
 * belong to the main game only. When task progress changes, it checks whether the level is
 * complete and, if so, raises the counter of the highest level reached, under the same counter
 * name that EventDialog reads.
 */
#include "game/meta/live/event_mode.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/player/current_mode.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/top_hud/balance_labels.h"
#include "game/meta/top_hud/top_hud.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/presentation/sprites/sprite_manager.h"

void EventMode::Describe(Fields& fields) {
    fields("MainGameOnly", MainGameOnly);
}

void EventMode::OnEnable() {
    if (GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME) return;
    WhileEnabled(DependencyManager::OnEverythingLoaded, &EventMode::DressTopBar);
    WhileEnabled(ProgressionManager::OnTaskCompletedValueChange, &EventMode::CreditFinishedLevel);
}

void EventMode::DressTopBar() {
    // It was enabled before the scene knew which event's balance to read.
    PraloCurrencyLabel& label = *TopHud::Instance()->UpgradeLabel;
    label.InitializeLabel();
    SpriteManager::ShowMapped(label.Icon, SpriteManagerExtension::GetCurrencyIconName(Currencies::Upgrade));
    for (const Ref<GameObject>& object : MainGameOnly) object->SetActive(false);
}

void EventMode::CreditFinishedLevel() {
    using CountersConstants::LTE_MAX_LEVEL_REACHED;
    const ProgressionManager& progression = *ProgressionManager::Instance();
    const int level = progression.GetCurrentProgressionLevelNumber();
    // A missing counter reads as -1, so level 0 is credited too. A repeat for level 2 with 2
    // already stored stops here, which also keeps the completion below from being tracked twice.
    if (!progression.IsLevelComplete() || CurrentMode::GetCounter(LTE_MAX_LEVEL_REACHED, -1) >= level) return;
    CurrentMode::SetCounter(LTE_MAX_LEVEL_REACHED, level);
    if (progression.IsAtLastLevel()) LimitedTimeEventsManager::Instance()->TrackEventCompleted();
}
