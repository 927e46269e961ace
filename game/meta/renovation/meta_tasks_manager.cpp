/*
 * Decides which renovation tasks are on offer and carries out their completion. StartLoading picks
 * the level's row, resolves its task ids and reads the completed ids from the player data;
 * RefreshActiveTasks derives the offer from these. CompleteTask takes the payment, records the id,
 * refreshes the offer, grants the reward and starts the story, then tells the listeners and saves.
 * The offer is derived state, so it must be refreshed after each change to the completed ids.
 */
#include "game/meta/renovation/meta_tasks_manager.h"

#include <algorithm>

#include "game/factory/helpers/mapped_config.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/reveal/reward_utils.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/player/player_manager.h"

void MetaTasksManager::StartLoading() {
    const auto levels = LoadConfigOrEmpty<std::vector<MetaLevelModel>>("MetaLevels");
    const int levelNumber = ProgressionManager::Instance()->GetCurrentProgressionLevelNumber();
    const auto row = std::ranges::find(levels, levelNumber, &MetaLevelModel::Level);
    // An event counts its own levels from 0, and none of them is one of the house's.
    if (row != levels.end() && GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME) {
        // Must be set before LoadRenovation, which reads the task ids from it. In all other cases
        // it stays empty, which is how IsMetaActive tells that there is no renovation, and loading
        // still finishes with success.
        currentLevelModel_ = *row;
        LoadRenovation();
        ListenForTheStory();
    }
    // Subscriptions belong above this line: the rest of the start-up may run inside the report.
    FinishedLoading(true);
}

void MetaTasksManager::LoadRenovation() {
    allTaskModels_ = LoadConfigOrEmpty<MetaTaskList>("MetaLevelsTasks");
    // GetTask reads the Id through each pointer, so null rows have to go before the first lookup.
    std::erase(allTaskModels_, nullptr);
    for (const int id : currentLevelModel_->Tasks) {
        if (auto task = GetTask(id)) currentLevelTaskModels_.push_back(std::move(task));
    }
    const std::string completed =
        PlayerManager::Instance()->GetFromPlayerData(CompletedTasksKey, GameModeConstants::MAIN_GAME);
    completedTasks_ = JsonHelper::DesarializeObject<std::vector<int>>(completed).value_or(std::vector<int>());
    // Needs both the level's tasks and the completed ids, and has to come before the report, which
    // goes through the tasks on offer.
    RefreshActiveTasks();
    ReportFirstTasks();
}

void MetaTasksManager::RefreshActiveTasks() {
    activeTaskModels_.clear();
    const auto completed = [this](int id) { return IsInCompletedList(id); };
    for (const auto& task : currentLevelTaskModels_) {
        // A task that requires {10, 11} stays back while only 10 is completed, and is offered once
        // 11 is too. One without requirements is on offer from the start.
        if (!completed(task->Id) && std::ranges::all_of(task->Requirements, completed)) {
            activeTaskModels_.push_back(task);
        }
    }
}

void MetaTasksManager::ReportFirstTasks() const {
    const auto player = PlayerManager::Instance();
    // Without this flag, each start of the scene would report the same open tasks again.
    if (player->GetFlag(StartLevelEventsSentFlag, GameModeConstants::MAIN_GAME)) return;
    for (const auto& task : activeTaskModels_) SendTaskEvent(TASK_STARTED_EVENT_NAME, *task);
    player->SetFlag(StartLevelEventsSentFlag, true, GameModeConstants::MAIN_GAME);
}

void MetaTasksManager::SendTaskEvent(const std::string& eventName, const MetaTaskModel& task) {
    AnalyticsManager::Instance()->TrackCustomEvent(eventName, {{"task_id", task.Id}});
}

bool MetaTasksManager::CompleteTask(const std::shared_ptr<MetaTaskModel>& task,
                                    TransactionResultModel* reward) {
    // The task is compared by pointer, so it must be the very object that the manager handed out,
    // not a copy. Null is never in the list and is turned away before it is dereferenced. A
    // completed task has left the list, so a second call cannot charge for it again.
    if (std::ranges::count(activeTaskModels_, task) == 0 || !task->Price().HasEnough()) return false;
    task->Price().DeductCost("meta task completed", true);
    RecordCompletion(*task);

    if (task->Reward) {
        const TransactionResultModel granted = task->Reward->ApplyTransaction("RenovationTaskReward", true);
        if (reward != nullptr) *reward = granted;
        // With a reward, the story is handed to the reveal panel as a callback instead of starting
        // here. The lambda holds the shared pointer, which keeps the task alive until then.
        RewardUtils::ShowRevealPanel(granted, Guarded([this, task] { PlayTaskSequence(*task); }),
                                     PanelBehavior::ClearStack);
    } else {
        PlayTaskSequence(*task);
    }
    // By now the offer has been refreshed, so listeners that ask for the active tasks see those
    // that this completion opened.
    OnTaskCompleted.Raise(task);
    // Last, so that one write holds the payment, the reward and whatever the listeners have noted.
    PlayerManager::Instance()->SaveLocalFileInBackground();
    return true;
}

void MetaTasksManager::RecordCompletion(const MetaTaskModel& task) {
    completedTasks_.push_back(task.Id);
    PlayerManager::Instance()->SetPlayerData(CompletedTasksKey,
                                             {JsonHelper::SerializeObject(completedTasks_), false},
                                             GameModeConstants::MAIN_GAME);
    RefreshActiveTasks();
    SendTaskEvent(TASK_COMPLETED_EVENT_NAME, task);
    for (const auto& offered : activeTaskModels_) {
        // Requiring the task just completed is what marks an offer as new, since it could not have
        // been open before. If 11 was already on offer and 12 requires 10, completing 10 reports
        // only 12.
        if (std::ranges::count(offered->Requirements, task.Id) != 0)
            SendTaskEvent(TASK_STARTED_EVENT_NAME, *offered);
    }
}

std::shared_ptr<MetaTaskModel> MetaTasksManager::GetTask(int id) const {
    const auto task = std::ranges::find(allTaskModels_, id, &MetaTaskModel::Id);
    return task != allTaskModels_.end() ? *task : nullptr;
}

int MetaTasksManager::GetCompletedTasksAmount() const {
    if (!IsMetaActive()) return 0;
    // Counts over the level's ids, because the completed list also holds those of earlier levels:
    // with {1, 2, 7} completed and a level of {7, 8, 9}, the answer is 1.
    return static_cast<int>(
        std::ranges::count_if(currentLevelModel_->Tasks, [this](int id) { return IsInCompletedList(id); }));
}

int MetaTasksManager::GetTotalTasksAmount() const {
    return IsMetaActive() ? static_cast<int>(currentLevelModel_->Tasks.size()) : 0;
}

bool MetaTasksManager::CanCompleteAnyActiveTask() const {
    return std::ranges::any_of(activeTaskModels_, [](const std::shared_ptr<MetaTaskModel>& task) {
        return task->Price().HasEnough();
    });
}

bool MetaTasksManager::IsTaskCompleted(int taskId) const {
    if (!IsMetaActive()) return false;
    const std::vector<int>& ids = currentLevelModel_->Tasks;
    // Ids rise from level to level, so one below the level's smallest belongs to an earlier level:
    // with {7, 8, 9}, task 3 counts as completed even if it is not in the list. The check for an
    // empty list comes first because min needs at least one element.
    return IsInCompletedList(taskId) || (!ids.empty() && taskId < std::ranges::min(ids));
}

bool MetaTasksManager::IsInCompletedList(int taskId) const {
    return std::ranges::count(completedTasks_, taskId) != 0;
}
