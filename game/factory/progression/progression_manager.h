// The sequence of levels. A start-up step of the game's scene, it owns the level table for as long as the
// scene; the level number and the task counters are in the current mode's player data. Rows that it
// hands out are good until the scene ends.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/factory/progression/progression_keys.h"
#include "game/factory/progression/progression_models.h"
#include "sdk/economy/items/item_models.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/foundation/startup/singleton.h"
#include "sdk/foundation/tasks/task_model.h"

class ProgressionManager : public LoadableSingleton<ProgressionManager> {
public:
    static constexpr const char* CURRENT_PROGRESSION_KEY = "CurrentProgressionLevel";
    static constexpr const char* MAX_LEVEL_REACHED = "REACHED_MAX_LEVEL";

    /// After every collected task.
    static inline Event<> OnTaskCompletedValueChange;
    /// While the finished level is still the current one.
    static inline Event<> OnAdvanceNextLevelStarted;

    void StartLoading() override;

    // The table. Levels are numbered from 0.

    int GetCurrentProgressionLevelNumber() const;
    /// Null when there is no such row.
    const ProgressionModel* GetProgressionModel(int levelNumber) const;
    const ProgressionModel* GetCurrentProgressionModel() const;
    int GetLastLevel() const { return static_cast<int>(progressionModels_.size()) - 1; }
    bool IsAtLastLevel() const { return GetCurrentProgressionLevelNumber() == GetLastLevel(); }
    /// These three are null when the current level has none.
    const GeneratorProgressionModel* GetGeneratorProgression(const std::string& generatorName) const;
    const GeneratorAutomatePrereq* GetGeneratorProgressionPrereq(const std::string& generatorName) const;
    std::shared_ptr<BundleItemModel> TryGetCurrentLevelRewardItem() const;

    // The way through a level.

    int GetTasksCompletedInThisLevel() const;
    int GetTotalTasksCompleted() const;
    /// Whether the quota is met.
    bool AreAllTasksCompleted() const;
    /// The quota is met and the renovation done.
    bool IsLevelComplete() const;
    /// Since the scene began, each once.
    const TaskList& CollectedTasks() const { return collectedTasks_; }

    bool IsProgressionIndexMilestoneRewarded(int index) const;
    bool IsMilestoneClaimed(int index) const;
    /// The milestone of the task just collected, or null.
    std::shared_ptr<MilestoneModel> GetMilestoneJustReached() const;
    /// Grants that milestone, if there is one.
    std::optional<TransactionResultModel> TryApplyMilestoneReward(const std::string& origin);

    // The end of a level: the advance, then LoadNextLevel once its reward has been shown.

    /// The next advance goes to this level instead of the following one; 0 takes that back.
    void SetLevelToJump(int level) { customLevelSelected_ = level; }
    /// Stores the new level, with everything granted before the call, and that the floor is to be wiped.
    /// The last level is followed by itself.
    void AdvanceNextProgressionLevel();
    /// From an advance until its soft reset, also across a restart.
    bool IsSoftResetDue() const;
    void LoadNextLevel();
    void DoSoftReset();
    /// Skips those of the level's tutorials that the player has not finished.
    void CompleteLevelTutorials(int level);

protected:
    void OnEnable() override;

private:
    void ClampLevelToTable();
    void IndexCurrentLevel();
    void TaskCollected(const std::shared_ptr<ITaskModel>& task);
    void ReportLevelCompleted(int level) const;
    void MoveToNextLevel();
    void ClearTasks() const;
    void ClearLevelRecords() const;
    void TrackLevelUnlocked() const;

    std::vector<ProgressionModel> progressionModels_;
    TaskList collectedTasks_;
    int customLevelSelected_ = 0;
    OrderedMap<int, std::shared_ptr<MilestoneModel>> milestoneModelByProgressionIndex_;
    OrderedMap<std::string, std::shared_ptr<GeneratorProgressionModel>>
        generatorProgressionModelByGeneratorName_;
};
