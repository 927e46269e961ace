// The default view of the level's goal: a bar, and a button that appears once the earnings exceed the
// goal. It starts to work when everything has loaded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/economy/levels/level_manager.h"

namespace TalwickSdk {

class ProgressBar;
struct SavedStatModel;

class LevelGoalDialog : public Component {
public:
    static inline Event<> OnLevelGoalReached;
    static inline Event<> OnLevelGoalClaimed;

    Ref<ProgressBar> LevelProgress;
    /// Active while the level can be claimed.
    Ref<GameObject> ClaimLevelButton;
    std::string NumberFormatterName = "default";

    void Describe(Fields& fields) override;
    /// Does nothing until the goal is exceeded.
    void ClaimLevel(const LevelManager::RewardCallback& grantedReward, int forLevel);

protected:
    void OnEnable() override;
    void OnUpdate() override;

    virtual void Initialize();
    virtual void SetLabelValue();
    virtual void UpdateLevelGoal();

    std::shared_ptr<SavedStatModel> progress_;
    double goal_ = 0;

private:
    void ClaimCurrentLevel() { ClaimLevel({}, LevelManager::CurrentLevel); }
    void SetClaimable(bool claimable);

    /// The progress and the goal that the bar shows.
    std::optional<std::pair<double, double>> shown_;
    bool claimable_ = false;
};

}  // namespace TalwickSdk
