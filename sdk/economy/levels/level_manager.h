// The ladder of earnings goals. It owns the "levels" record for as long as its scene; the level and the
// earnings towards it are statistics of the idle record.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

struct LevelModel {
    /// The goal of level 0, and the factor from each goal to the next.
    double LevelBase = 0;
    double LevelGrowth = 0;
    double HardResetLevelBase = 0;
    double HardResetLevelGrowth = 0;
    /// By level; a level past the end has no reward.
    std::vector<std::shared_ptr<ITransaction>> LevelRewards;

    void Describe(Fields& fields);
};

class LevelManager : public LoadableSingleton<LevelManager> {
public:
    using RewardCallback = std::function<void(const TransactionResultModel&)>;

    /// In place of a level number.
    static constexpr int CurrentLevel = -1;

    static inline Event<> OnNewLevelReached;

    void StartLoading() override;

    const TalwickSdk::LevelModel& LevelModel() const { return levels_; }
    double GetLevelGoal(int forLevel = CurrentLevel) const;
    /// Null when the level has none.
    std::shared_ptr<ITransaction> GetRewardForCurrentLevel() const;
    std::shared_ptr<ITransaction> GetRewardForLevel(int level) const;

    /// Moves one level up, whether or not the goal is met. Only the highest level reached so far pays
    /// its goal and a reward, that of `forLevel`.
    void ClaimLevel(const RewardCallback& grantedReward = {}, int forLevel = CurrentLevel);

private:
    void EarningsChanged(const std::string& resourceName, double delta);
    void PayLevel(const RewardCallback& grantedReward, int forLevel) const;

    TalwickSdk::LevelModel levels_;
    Subscription earnings_;
};

}  // namespace TalwickSdk
