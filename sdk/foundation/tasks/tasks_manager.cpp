/*
 * Loads the active tasks of the current mode, or starts new ones, and writes the list back to the
 * player's data as it changes. Progress comes in through UpdateProgress, which passes it to the
 * task; a task that reaches its objective calls back into CompleteTask. Once a change of mode
 * begins, isChangingGamemode_ blocks progress and saving for the rest of the component's life,
 * since nothing clears it.
 */
#include "sdk/foundation/tasks/tasks_manager.h"

#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace TalwickSdk {

namespace {
void TrackTaskAction(const char* result, const ITaskModel& task) {
    if (const auto analytics = AnalyticsManager::Instance()) {
        analytics->TrackCustomEvent("TaskAction", {{"result", result}, {"taskId", task.TaskId}});
    }
}
}  // namespace

void TasksManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(GameModeManager::OnGameModeStartedChanging, [this] { isChangingGamemode_ = true; });
}

void TasksManager::StartLoading() {
    LogHelper::LogSdk("Initializing Tasks...", LogHelper::DEPENDENCY_MANAGER_TAG);
    InitializeProgressionService();
    // Without a configuration the defaults allow zero simultaneous tasks, so zero are requested.
    tasksModel_ = ConfigHelper::LoadConfig<TalwickSdk::TasksModel>(LimitedTimeEventsManager::MapKey("tasks"))
                      .value_or(TalwickSdk::TasksModel());

    const std::string json =
        PlayerManager::Instance()->GetFromPlayerData(ActiveTasksKey, GameModeManager::CurrentGameMode());
    if (json.empty()) {
        // OnActiveTasksChanged is not raised here: listeners read the list when this step's finish
        // is announced.
        activeTasks_ = StartNewTasks(tasksModel_.SimultaneousTasks);
        SaveTaskProgress();
    } else {
        // Text that cannot be read leaves an empty list for the refill below. With 3 slots and 2
        // entries, one of them null, 1 task stays and 2 are requested.
        activeTasks_ = JsonHelper::DesarializeObject<TaskList>(json).value_or(TaskList());
        std::erase(activeTasks_, nullptr);
        CheckIfCanAddMoreTasks();
    }
    LogHelper::LogSdk("Tasks Finished Loading", LogHelper::DEPENDENCY_MANAGER_TAG);
    FinishedLoading(true);
}

void TasksManager::SaveTaskProgress() {
    // The current mode is no longer the one that these tasks belong to.
    if (isChangingGamemode_) return;
    PlayerManager::Instance()->SetPlayerData(ActiveTasksKey,
                                             {JsonHelper::SerializeObject(activeTasks_), false},
                                             GameModeManager::CurrentGameMode());
}

void TasksManager::UpdateProgress(std::shared_ptr<ITaskModel> task, double delta) {
    // A complete task takes no more progress, so it is not completed twice. From 9 of 10, a delta
    // of 3 gives 12 and completes it; the next call returns here.
    if (task->IsComplete() || isChangingGamemode_) return;
    task->UpdateProgress(delta);
    OnTaskAmountChanged.Raise(task->TaskId);
    SaveTaskProgress();
}

TaskList TasksManager::StartNewTasks(int amount) {
    TaskList tasks = progressionService_->GetNewTasks(amount);
    for (const auto& task : tasks) {
        task->InitializeTaskModel();
        TrackTaskAction("STARTED", *task);
    }
    return tasks;
}

TaskList TasksManager::CheckIfCanAddMoreTasks() {
    const int count = static_cast<int>(activeTasks_.size());
    // If the configuration now allows 3 and 5 are active, all 5 stay.
    if (count >= tasksModel_.SimultaneousTasks) return {};

    TaskList added = StartNewTasks(tasksModel_.SimultaneousTasks - count);
    activeTasks_.insert(activeTasks_.end(), added.begin(), added.end());
    SaveTaskProgress();
    if (!added.empty()) OnActiveTasksChanged.Raise();
    return added;
}

std::optional<TransactionResultModel> TasksManager::CollectCompletedTaskReward(
    std::shared_ptr<ITaskModel> task) {
    if (!task->IsComplete()) return std::nullopt;
    OnTaskCollected.Raise(task);
    TrackTaskAction("COLLECTED", *task);
    // A task without a reward gives a default result, which a caller can tell from the nullopt of
    // an incomplete task.
    return task->Reward ? task->Reward->ApplyTransaction("TaskReward", true) : TransactionResultModel();
}

void TasksManager::CompleteTask(std::shared_ptr<ITaskModel> task) {
    TrackTaskAction("COMPLETED", *task);
    OnTaskCompleted.Raise(task);
}

void TasksManager::RemoveCompletedTaskFromActive(std::shared_ptr<ITaskModel> task) {
    if (!task->IsComplete()) return;
    // Matched by id, so a copy of the active task works too.
    const auto active = std::ranges::find(activeTasks_, task->TaskId, &ITaskModel::TaskId);
    if (active != activeTasks_.end()) activeTasks_.erase(active);
    OnActiveTasksChanged.Raise();
    SaveTaskProgress();
}

}  // namespace TalwickSdk
