/*
 * Tracks a saved progress stat against the current level's goal and offers the claim once the goal
 * is passed. OnUpdate polls the stat until claimable_ is set, then rests until ClaimLevel fetches
 * the next goal and clears it. Nothing is polled before Initialize has run, as progress_ is still
 * unset.
 */
#include "sdk/economy/views/level_goal_dialog.h"

#include "engine/core/fields.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace TalwickSdk {

void LevelGoalDialog::Describe(Fields& fields) {
    fields("LevelProgress", LevelProgress);
    fields("ClaimLevelButton", ClaimLevelButton);
    fields("NumberFormatterName", NumberFormatterName);
    fields.Operation("ClaimLevel", this, &LevelGoalDialog::ClaimCurrentLevel);
}

void LevelGoalDialog::OnEnable() {
    WhileEnabled(DependencyManager::OnEverythingLoaded, &LevelGoalDialog::Initialize);
}

void LevelGoalDialog::Initialize() {
    progress_ = IdleUserManager::Instance()->GetSavedStat(IdleUserManager::PROGRESS_SAVED_STAT,
                                                          GameModeConstants::NONE);
    UpdateLevelGoal();
}

void LevelGoalDialog::OnUpdate() {
    if (claimable_ || !progress_) return;

    // Redraws only when the progress or the goal differs from what was last shown, which avoids
    // formatting the same text every frame.
    if (const std::pair current(progress_->Game, goal_); LevelProgress && shown_ != current) {
        shown_ = current;
        LevelProgress->UpdateValues(progress_->Game, goal_, false, true, 0);
        SetLabelValue();
    }
    // Setting claimable_ makes the next updates return early, so the event is raised once for each
    // goal.
    if (progress_->Game > goal_) {
        SetClaimable(true);
        OnLevelGoalReached.Raise();
    }
}

void LevelGoalDialog::SetLabelValue() {
    FormatHelper& format = *FormatHelper::Instance();
    // Caps the progress shown: 120 towards a goal of 100 reads as 100/100. The caller has checked
    // that LevelProgress exists.
    LevelProgress->SetLabelValue(format.FormatNumber(std::min(goal_, progress_->Game), NumberFormatterName) +
                                 "/" + format.FormatNumber(goal_, NumberFormatterName));
}

void LevelGoalDialog::UpdateLevelGoal() {
    goal_ = LevelManager::Instance()->GetLevelGoal();
}

void LevelGoalDialog::ClaimLevel(const LevelManager::RewardCallback& grantedReward, int forLevel) {
    if (!claimable_) return;

    LevelManager::Instance()->ClaimLevel(grantedReward, forLevel);
    // Read after the claim, which may change the goal, and before polling resumes. If the progress
    // already exceeds the new goal, the next update makes it claimable at once.
    UpdateLevelGoal();
    SetClaimable(false);
    OnLevelGoalClaimed.Raise();
}

void LevelGoalDialog::SetClaimable(bool claimable) {
    claimable_ = claimable;
    if (ClaimLevelButton) ClaimLevelButton->SetActive(claimable);
}

}  // namespace TalwickSdk
