/*
 * Ends a level in steps over several turns: claims its tasks, taps the button to advance, then
 * confirms and waits for the reset.
 */
#include <algorithm>

#include "engine/ui/button.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/task_bar/task_bar.h"
#include "tools/drive/autoplay/habits.h"

namespace Drive {

bool ConfirmNextLevel(Hand& hand) {
    // Once confirmed, there is nothing to do but wait for the next floor.
    if (ProgressionManager::Instance()->IsSoftResetDue()) return true;
    return !FindNamed("PrestigeDialog").empty() && hand.Tap("PrestigeDialog/Confirm");
}

bool ClaimTask(Hand& hand) {
    const auto cards = TaskBar::Instance()->TasksGridItems;
    // Stops at the first card that takes the tap, so at most one task is claimed per turn.
    return std::ranges::any_of(cards,
                               [&](const auto& card) { return hand.Tap(&card->CollectButton->Owner()); });
}

bool EndLevel(Hand& hand) {
    return ProgressionManager::Instance()->IsLevelComplete() && hand.Tap("AdvanceLevel");
}

}  // namespace Drive
