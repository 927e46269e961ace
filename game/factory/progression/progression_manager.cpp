/*
 * Loads the level table, keeps the player's place in it and carries out the move to the next
 * level. StartLoading brings the stored level number within the table and indexes the current
 * level's milestones and stations, which the lookups then use. Collected tasks raise a stored
 * count for each level, by which the quota and the milestones are judged. An advance rewrites the
 * stored data at once but leaves both indexes alone, so until StartLoading runs again they still
 * describe the finished level while GetCurrentProgressionModel already gives the new one.
 */
#include "game/factory/progression/progression_manager.h"

#include <algorithm>

#include "game/factory/helpers/behaviour_extension.h"
#include "game/factory/helpers/helpers.h"
#include "game/factory/helpers/mapped_config.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/player/current_mode.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/factory/progression/pralo_tutorials_manager.h"
#include "game/factory/startup/pralo_loading_screen_manager.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/levels/soft_reset_manager.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/tasks/tasks_manager.h"

namespace {
std::string TasksCompletedKey(int level) {
    return fmt::format("TasksCompleted_{}", level);
}
}  // namespace

void ProgressionManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(TasksManager::OnTaskCollected, &ProgressionManager::TaskCollected);
}

void ProgressionManager::StartLoading() {
    progressionModels_ = LoadMappedConfig<std::vector<ProgressionModel>>("progression");
    // Clamped first, so that a shortened table does not end in the error below; an empty table or
    // a gap in the numbers still does.
    ClampLevelToTable();
    if (GetCurrentProgressionModel() == nullptr) {
        LogHelper::LogError(
            fmt::format("The progression has no level {}", GetCurrentProgressionLevelNumber()));
        return FinishedLoading(false);
    }
    // The flag can be dropped here but not raised. When a table that ended at level 9 grows to end
    // at 11, a player waiting at 9 is no longer at the end, and the next advance moves on.
    if (CurrentMode::GetFlag(MAX_LEVEL_REACHED)) CurrentMode::SetFlag(MAX_LEVEL_REACHED, IsAtLastLevel());
    IndexCurrentLevel();

    // A new player's first level. One reached later in the same session was announced as it was unlocked,
    // and its floor runs this step again.
    const auto player = PlayerManager::Instance();
    if (player->GetCounter(CountersConstants::SESSIONS_AMOUNT, GameModeConstants::MAIN_GAME) == 1 &&
        GetCurrentProgressionLevelNumber() == 0) {
        TrackLevelUnlocked();
    }
    FinishedLoading(true);
}

void ProgressionManager::ClampLevelToTable() {
    if (progressionModels_.empty()) return;
    const int highest = progressionModels_.back().LevelNumber;
    // Relies on the last row having the highest number. With a table ending at 9, a stored 12
    // becomes 9.
    if (GetCurrentProgressionLevelNumber() <= highest) return;
    CurrentMode::SetCounter(CURRENT_PROGRESSION_KEY, highest);
    ClearTasks();
    // The stored id may belong to a level that is gone; -1 makes the handing out begin with this
    // level's first task.
    CurrentMode::SetCounter(ProgressionKeys::LastTaskId, ProgressionKeys::FirstTaskIsNext);
}

void ProgressionManager::IndexCurrentLevel() {
    const ProgressionModel& level = *GetCurrentProgressionModel();
    milestoneModelByProgressionIndex_.clear();
    for (const auto& milestone : level.Milestones) {
        // A milestone without a reward is left out, so whoever finds one in the index can use its
        // Reward unchecked.
        if (!milestone->Reward) continue;
        if (milestoneModelByProgressionIndex_.emplace(milestone->ProgressionIndex, milestone).second)
            continue;
        LogHelper::LogWarning(fmt::format(
            "Double milestone index ({}) for the current progression. This instance will be ignored",
            milestone->ProgressionIndex));
    }
    generatorProgressionModelByGeneratorName_.clear();
    for (const auto& station : level.GeneratorsProgression) {
        generatorProgressionModelByGeneratorName_.emplace(station->GeneratorName, station);
    }
}

int ProgressionManager::GetCurrentProgressionLevelNumber() const {
    return CurrentMode::GetCounter(CURRENT_PROGRESSION_KEY);
}

const ProgressionModel* ProgressionManager::GetProgressionModel(int levelNumber) const {
    // Found by number and not by position, so a number outside the table, such as -1, gives null.
    const auto row = std::ranges::find(progressionModels_, levelNumber, &ProgressionModel::LevelNumber);
    return row != progressionModels_.end() ? &*row : nullptr;
}

const ProgressionModel* ProgressionManager::GetCurrentProgressionModel() const {
    return GetProgressionModel(GetCurrentProgressionLevelNumber());
}

const GeneratorProgressionModel* ProgressionManager::GetGeneratorProgression(
    const std::string& generatorName) const {
    return ValueOr(generatorProgressionModelByGeneratorName_, generatorName).get();
}

const GeneratorAutomatePrereq* ProgressionManager::GetGeneratorProgressionPrereq(
    const std::string& generatorName) const {
    const GeneratorProgressionModel* station = GetGeneratorProgression(generatorName);
    return station != nullptr ? station->Prereq.get() : nullptr;
}

std::shared_ptr<BundleItemModel> ProgressionManager::TryGetCurrentLevelRewardItem() const {
    const ProgressionModel* level = GetCurrentProgressionModel();
    if (level == nullptr) return nullptr;
    return std::dynamic_pointer_cast<BundleItemModel>(
        ItemsManager::Instance()->GetItem(level->RewardItemName));
}

int ProgressionManager::GetTasksCompletedInThisLevel() const {
    return CurrentMode::GetCounter(TasksCompletedKey(GetCurrentProgressionLevelNumber()));
}

int ProgressionManager::GetTotalTasksCompleted() const {
    int total = 0;
    // Each level keeps its own counter: with 5, 7 and 3 collected in levels 0 to 2 the sum is 15.
    // A replay of the last level sets that level's share back to 0.
    for (int level = GetCurrentProgressionLevelNumber(); level >= 0; --level) {
        total += CurrentMode::GetCounter(TasksCompletedKey(level));
    }
    return total;
}

bool ProgressionManager::AreAllTasksCompleted() const {
    const ProgressionModel* level = GetCurrentProgressionModel();
    return level != nullptr && GetTasksCompletedInThisLevel() >= level->MinAmountTasksNeeded;
}

bool ProgressionManager::IsLevelComplete() const {
    return AreAllTasksCompleted() && MetaTasksManager::Instance()->AreAllTasksCompleted();
}

void ProgressionManager::TaskCollected(const std::shared_ptr<ITaskModel>& task) {
    // Compared by pointer. The counter below goes up on each call, whether or not the task was
    // already in the list.
    if (std::ranges::count(collectedTasks_, task) == 0) collectedTasks_.push_back(task);
    CurrentMode::IncrementCounter(TasksCompletedKey(GetCurrentProgressionLevelNumber()));
    OnTaskCompletedValueChange.Raise();
}

bool ProgressionManager::IsProgressionIndexMilestoneRewarded(int index) const {
    return milestoneModelByProgressionIndex_.contains(index);
}

bool ProgressionManager::IsMilestoneClaimed(int index) const {
    const auto claimed = PraloPlayerManager::Instance()->GetMilestonesClaimedData();
    return claimed && std::ranges::count(*claimed, index) != 0;
}

std::shared_ptr<MilestoneModel> ProgressionManager::GetMilestoneJustReached() const {
    // The first collected task makes the count 1 and the index 0. Ask before the advance: after it
    // the count is that of the level to be played, while the milestones are still those of the
    // finished one.
    return ValueOr(milestoneModelByProgressionIndex_, GetTasksCompletedInThisLevel() - 1);
}

std::optional<TransactionResultModel> ProgressionManager::TryApplyMilestoneReward(const std::string& origin) {
    const auto milestone = GetMilestoneJustReached();
    if (!milestone) return std::nullopt;
    return milestone->Reward->ApplyTransaction(origin, true);
}

void ProgressionManager::AdvanceNextProgressionLevel() {
    // Comes first, so that the tasks manager stops saving before the stored tasks are emptied
    // below.
    OnAdvanceNextLevelStarted.Raise();
    const int finished = GetCurrentProgressionLevelNumber();
    const bool replay = IsAtLastLevel();
    if (replay) CurrentMode::SetFlag(MAX_LEVEL_REACHED, true);
    // Must precede ClearLevelRecords, which zeroes the two counts that the report sends.
    ReportLevelCompleted(finished);

    if (replay) {
        // The same level is played again under the same keys, so its count must start from 0, and
        // the mark that its tasks are all handed out must go, or NextTaskId would give none. A new
        // level needs neither: its count has another key, and NextTaskId compares the level.
        CurrentMode::SetCounter(TasksCompletedKey(finished), 0);
        CurrentMode::SetCounter(ProgressionKeys::LastTaskId, ProgressionKeys::FirstTaskIsNext);
    } else {
        MoveToNextLevel();
    }
    ClearTasks();
    ClearLevelRecords();
    PibblesManager::Instance()->RemoveAllPibbleBonus();

    // Set before the save is asked for, so that the new level and the reset it still owes are
    // stored together.
    CurrentMode::SetFlag(ProgressionKeys::SoftResetDue, true);
    PlayerManager::Instance()->SaveLocalFileInBackground();
    // The finished number is captured, since the current one may have changed by then.
    BehaviourExtension::DelayedCallInFrames(this, [this, finished] { CompleteLevelTutorials(finished); }, 1);
}

void ProgressionManager::ReportLevelCompleted(int level) const {
    AnalyticsManager::Instance()->TrackCustomEvent(
        "GAME_LEVEL_COMPLETED",
        {{"level_number", level},
         {"finished_pralies", CurrentMode::GetCounter(ProgressionKeys::FinishedPralies)},
         {"unfinished_pralies", CurrentMode::GetCounter(ProgressionKeys::UnfinishedPralies)}});
    if (GameModeManager::CurrentGameMode() == GameModeConstants::LIMITED_TIME_EVENT) {
        CurrentMode::SetCounter(CountersConstants::LTE_MAX_LEVEL_REACHED, level);
    }
}

void ProgressionManager::MoveToNextLevel() {
    // Used up by this advance. From level 3, a jump of 7 goes to 7 and a jump of 0 goes to 4. The
    // number is not checked here; ClampLevelToTable lowers one that is too high at the next
    // loading.
    const int jump = std::exchange(customLevelSelected_, 0);
    CurrentMode::SetCounter(CURRENT_PROGRESSION_KEY,
                            jump > 0 ? jump : GetCurrentProgressionLevelNumber() + 1);
    TrackLevelUnlocked();
}

void ProgressionManager::ClearTasks() const {
    // An advance settles the level number before it calls this, so the key is that of the level
    // about to be played.
    CurrentMode::SetCounter(fmt::format("LastTaskIndex_{}", GetCurrentProgressionLevelNumber()), -1);
    CurrentMode::SetText(ProgressionKeys::TasksOrder, "");
    CurrentMode::SetText(TasksManager::ActiveTasksKey, "");
}

void ProgressionManager::ClearLevelRecords() const {
    CurrentMode::SetCounter(ProgressionKeys::FinishedPralies, 0);
    CurrentMode::SetCounter(ProgressionKeys::UnfinishedPralies, 0);
    const auto player = PraloPlayerManager::Instance();
    player->SetMilestonesClaimedData({});
    // The house belongs to the main game, whose level an event's advance does not end.
    if (GameModeManager::CurrentGameMode() != GameModeConstants::MAIN_GAME) return;
    for (const char* flag : {MetaTasksManager::StartSequenceShownFlag, MetaTasksManager::EndSequenceShownFlag,
                             MetaTasksManager::StartLevelEventsSentFlag}) {
        player->SetFlag(flag, false, GameModeConstants::MAIN_GAME);
    }
}

void ProgressionManager::TrackLevelUnlocked() const {
    AnalyticsManager::Instance()->TrackCustomEvent("GAME_LEVEL_UNLOCKED",
                                                   {{"level_number", GetCurrentProgressionLevelNumber()}});
}

bool ProgressionManager::IsSoftResetDue() const {
    return CurrentMode::GetFlag(ProgressionKeys::SoftResetDue);
}

void ProgressionManager::LoadNextLevel() {
    PraloLoadingScreenManager::Instance()->ShowLevelWon(Guarded([this] { DoSoftReset(); }));
}

void ProgressionManager::DoSoftReset() {
    SoftResetManager::Instance()->SoftReset(true);
}

void ProgressionManager::CompleteLevelTutorials(int level) {
    const auto tutorials = PraloTutorialsManager::Instance();
    // Takes the first entry for the level; a level without one has nothing to skip.
    const auto entry = std::ranges::find(tutorials->TutorialPerLevels, level, &TutorialsPerLevel::Level);
    if (entry == tutorials->TutorialPerLevels.end()) return;
    for (const std::string& id : entry->Tutorials) {
        if (tutorials->IsCompleted(id)) continue;
        tutorials->SkipTutorial(id);
        LogHelper::Log(StringExtension::Color(
            fmt::format("Tutorial '{}' was not completed in level {}! Tutorial forced complete!", id, level),
            "FF0000"));
    }
}
