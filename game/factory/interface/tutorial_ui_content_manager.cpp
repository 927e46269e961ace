/*
 * Keeps the list of locked content keys in step with the next tutorial and tells listeners of each
 * change. The list is rebuilt from scratch on loading, on a change of game mode and on a completed
 * tutorial. Listeners therefore hear a key unlocked and locked again if it stays locked through a
 * rebuild.
 */
#include "game/factory/interface/tutorial_ui_content_manager.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/factory/progression/pralo_tutorials_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/presentation/tutorials/tutorials_events.h"

void TutorialUIContentManager::ContentDisabledPerTutorial::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("KeysToDisable", KeysToDisable);
}

void TutorialUIContentManager::Describe(Fields& fields) {
    LoadableSingleton::Describe(fields);
    fields("DisabledByTutorials", DisabledByTutorials);
}

void TutorialUIContentManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(GameModeManager::OnGameModeChanged, &TutorialUIContentManager::UpdateAllContent);
    WhileEnabled(TutorialsEvents::OnTutorialCompleted, &TutorialUIContentManager::UpdateAllContent);
}

void TutorialUIContentManager::StartLoading() {
    UpdateAllContent();
    FinishedLoading(true);
}

bool TutorialUIContentManager::IsContentDisabled(const std::string& key) const {
    return std::ranges::count(DisabledContentKeys, key) != 0;
}

// The list holds a key once at most, but the event is raised even when the state was already as
// asked.
void TutorialUIContentManager::SetContentActive(const std::string& key, bool active) {
    if (active) {
        std::erase(DisabledContentKeys, key);
    } else if (!IsContentDisabled(key)) {
        DisabledContentKeys.push_back(key);
    }
    OnContentSetActive.Raise(key, active);
}

void TutorialUIContentManager::UpdateAllContent() {
    // The list is emptied before the first event, so a listener that asks already finds the keys
    // unlocked. The loop walks the old list, which a listener's own changes don't touch.
    for (const std::string& key : std::exchange(DisabledContentKeys, {})) OnContentSetActive.Raise(key, true);

    const TutorialHandler* next = PraloTutorialsManager::Instance()->GetNextTutorialToComplete();
    // This follows the unlocking, so leaving the main game or running out of tutorials frees the
    // keys that were locked.
    if (next == nullptr || GameModeManager::CurrentGameMode() != GameModeConstants::MAIN_GAME) return;
    for (const ContentDisabledPerTutorial& entry : DisabledByTutorials) {
        if (entry.TutorialId != next->TutorialId) continue;
        for (const std::string& key : entry.KeysToDisable) {
            // A key listed twice for the tutorial is locked, and announced, once.
            if (!IsContentDisabled(key)) SetContentActive(key, false);
        }
    }
}
