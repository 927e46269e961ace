/*
 * Turns earned points into progress and moves the player up a ladder of exponentially growing
 * goals. Positive point changes arrive through EarningsChanged and are added to the progress
 * statistic. ClaimLevel pays if the player stands at the highest level so far, then raises the
 * level, clears the progress, tells listeners and persists the record. Goals and rewards come from
 * the loaded configuration, while the current level is read from the idle record each time.
 */
#include "sdk/economy/levels/level_manager.h"

#include <cmath>

#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace TalwickSdk {
namespace {

std::shared_ptr<SavedStatModel> LevelStat() {
    return IdleUserManager::Instance()->GetSavedStat(IdleUserManager::LEVEL_SAVED_STAT,
                                                     GameModeConstants::NONE);
}

// The event counter is touched only in limited-time-event mode with an active event; the analytics
// event is sent in every mode.
void ReportHighestLevel(double level) {
    AnalyticsManager::Instance()->TrackCustomEvent("levelUp", {{"newMaxLevel", level}});

    const std::string& mode = GameModeManager::CurrentGameMode();
    const auto events = LimitedTimeEventsManager::Instance();
    if (mode == GameModeConstants::LIMITED_TIME_EVENT && events && events->ActiveEvent() != nullptr) {
        PlayerManager::Instance()->SetCounter(CountersConstants::LTE_MAX_LEVEL_REACHED, Truncate(level), mode,
                                              false);
    }
}

}  // namespace

void LevelModel::Describe(Fields& fields) {
    fields("LevelBase", LevelBase);
    fields("LevelGrowth", LevelGrowth);
    fields("HardResetLevelBase", HardResetLevelBase);
    fields("HardResetLevelGrowth", HardResetLevelGrowth);
    fields("LevelRewards", LevelRewards);
}

void LevelManager::StartLoading() {
    // Without a readable record the defaults apply: every goal is 0 and no level has a reward.
    levels_ = ConfigHelper::LoadConfig<TalwickSdk::LevelModel>(LimitedTimeEventsManager::MapKey("levels"))
                  .value_or(TalwickSdk::LevelModel{});
    // Drops the subscription of an earlier load first, so that a repeated load does not count the
    // same earnings twice.
    earnings_.Cancel();
    earnings_ = WhileAlive(ResourceManager::OnResourceBalanceChanged, &LevelManager::EarningsChanged);
    FinishedLoading(true);
}

void LevelManager::EarningsChanged(const std::string& resourceName, double delta) {
    // Spending must not undo progress: after +50 and -30 points the progress has grown by 50.
    if (resourceName == ResourceManager::POINTS && delta > 0) {
        IdleUserManager::Instance()->UpdateSavedStat(IdleUserManager::PROGRESS_SAVED_STAT, delta, true);
    }
}

double LevelManager::GetLevelGoal(int forLevel) const {
    const int level = forLevel == CurrentLevel ? Truncate(LevelStat()->Game) : forLevel;
    // With a base of 100 and a growth of 1.5, level 0 needs 100, level 1 needs 150 and level 2
    // needs 225.
    return levels_.LevelBase * std::pow(levels_.LevelGrowth, level);
}

std::shared_ptr<ITransaction> LevelManager::GetRewardForCurrentLevel() const {
    return GetRewardForLevel(Truncate(LevelStat()->Game));
}

std::shared_ptr<ITransaction> LevelManager::GetRewardForLevel(int level) const {
    // The signed size keeps the comparison with an int sound. With three rewards, level 2 gets the
    // last one, while 3 and -1 get null.
    return level >= 0 && level < std::ssize(levels_.LevelRewards) ? levels_.LevelRewards[level] : nullptr;
}

void LevelManager::ClaimLevel(const RewardCallback& grantedReward, int forLevel) {
    IdleUserManager& idle = *IdleUserManager::Instance();
    const auto level = LevelStat();
    const double highestBefore = level->AllMax;
    // At level 4 with a maximum of 4 the claim pays. After a reset to level 0 the maximum stays,
    // so claims pay nothing until level 4 is reached again. The payment must come before the level
    // is raised, because PayLevel reads the current level for its goal.
    if (level->Game == highestBefore) PayLevel(grantedReward, forLevel);

    idle.UpdateSavedStat(IdleUserManager::LEVEL_SAVED_STAT, 1, false);
    // Reads the same statistic object again after the update; highestBefore holds the old maximum
    // for comparison.
    if (level->AllMax > highestBefore) ReportHighestLevel(level->AllMax);
    // Comes after the payment, so that points reported to EarningsChanged while paying do not
    // count towards the next goal.
    idle.ResetGameSavedStat(IdleUserManager::PROGRESS_SAVED_STAT);
    OnNewLevelReached.Raise();
    idle.PersistUser(true);
}

void LevelManager::PayLevel(const RewardCallback& grantedReward, int forLevel) const {
    // The points always follow the current level's goal; `forLevel` selects only the reward. The
    // callback is skipped when there is no reward, even though the points were paid.
    ResourceManager::Instance()->ModifyResource(ResourceManager::POINTS, GetLevelGoal(), true);

    const auto reward = forLevel == CurrentLevel ? GetRewardForCurrentLevel() : GetRewardForLevel(forLevel);
    if (!reward) return;
    const TransactionResultModel result = reward->ApplyTransaction("LevelWon", true);
    if (grantedReward) grantedReward(result);
}

}  // namespace TalwickSdk
