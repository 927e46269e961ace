/*
 * Brings the player to the house when a renovation can be done, follows its story, and returns to
 * the workshop when nothing is left to do there.
 */
#include <algorithm>

#include "game/meta/navigation/navigation_hud.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "tools/drive/autoplay/habits.h"

namespace Drive {

bool FollowStory(Hand& hand) {
    return hand.Tap("Narrator/Continue") || MetaAnimationSequenceManager::Instance()->IsPlayingSequence();
}

bool UseRenovationList(Hand& hand) {
    const auto buttons = FindNamed("MetaTasksDialog/Renovate");
    return std::ranges::any_of(buttons, [&](const Engine::GameObject* button) { return hand.Tap(button); });
}

bool VisitHouse(Hand& hand) {
    const bool canRenovate = MetaTasksManager::Instance()->CanCompleteAnyActiveTask();
    if (NavigationHud::Instance()->CurrentState() != NavigationHud::NavigationButtonState::LAB) {
        return canRenovate && hand.Tap("LabTab");
    }
    // The answer is true whether or not the tap worked, so the floor's habits wait while the house
    // is open.
    hand.Tap(canRenovate ? "PanelButton" : "WorkshopTab");
    return true;
}

}  // namespace Drive
