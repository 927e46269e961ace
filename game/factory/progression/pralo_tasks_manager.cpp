/*
 * Hands out the current level's tasks one after another and ties their progress to that level. The
 * place in the level's row is kept in two counters: GetNewTasks reads it through NextTaskId and
 * moves it on through MarkHandedOut, so the two must agree on what the negative values mean. An
 * advance raises an event that sets levelIsOver_, and from then on progress, saving and refilling
 * do nothing. Tasks read from a save are compared with the catalogue once, before the first
 * refill.
 */
#include "game/factory/progression/pralo_tasks_manager.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/core/fields.h"
#include "game/factory/player/current_mode.h"
#include "game/factory/progression/progression_manager.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace {
/// The id to hand out next in a level that has tasks; none when all of them have been.
std::optional<int> NextTaskId(const ProgressionModel& level) {
    const int next = CurrentMode::GetCounter(ProgressionKeys::LastTaskId, ProgressionKeys::FirstTaskIsNext);
    if (next == ProgressionKeys::AllTasksHandedOut &&
        CurrentMode::GetCounter(ProgressionKeys::LastTaskLevel) == level.LevelNumber) {
        return std::nullopt;
    }
    // Either negative value gives the level's first task: -1 by its meaning, and -2 because it was
    // stored for another level. The list must not be empty here.
    return next < 0 ? level.TaskIds.front() : next;
}

/// A task left over from the level before is followed by this level's first.
void MarkHandedOut(const ProgressionModel& level, int taskId) {
    // With ids 4, 5 and 6, handing out 5 stores 6, handing out 6 stores -2, and a leftover 3 is
    // not found and so stores 4.
    auto following = std::ranges::find(level.TaskIds, taskId);
    following = following == level.TaskIds.end() ? level.TaskIds.begin() : following + 1;
    CurrentMode::SetCounter(ProgressionKeys::LastTaskId, following != level.TaskIds.end()
                                                             ? *following
                                                             : ProgressionKeys::AllTasksHandedOut);
    CurrentMode::SetCounter(ProgressionKeys::LastTaskLevel, level.LevelNumber);
}

std::shared_ptr<ITaskModel> FindTask(const TaskList& tasks, int taskId) {
    const auto found =
        std::ranges::find_if(tasks, [&](const auto& task) { return task && task->TaskId == taskId; });
    return found != tasks.end() ? *found : nullptr;
}
}  // namespace

TaskList TaskProgressionService::GetNewTasks(int amount) {
    const ProgressionModel* level = ProgressionManager::Instance()->GetCurrentProgressionModel();
    if (level == nullptr) return {};

    TaskList tasks;
    // The size test also keeps a level without tasks out of the loop, where NextTaskId would take
    // the front of an empty list.
    while (std::ssize(tasks) < amount && tasks.size() < level->TaskIds.size()) {
        const std::optional<int> next = NextTaskId(*level);
        const auto row = next ? FindTask(TasksManager::Instance()->TasksModel().Tasks, *next) : nullptr;
        if (!row) break;
        // A copy goes out, so that progress is not written into the catalogue's row.
        tasks.push_back(row->Clone());
        MarkHandedOut(*level, *next);
    }
    return tasks;
}

void PraloTasksManager::Describe(Fields& fields) {
    TasksManager::Describe(fields);
    fields("TutorialUnlocksProgress", TutorialUnlocksProgress);
    fields.Operation("RunExampleAction", this, &PraloTasksManager::RunExampleAction);
}

void PraloTasksManager::OnEnable() {
    TasksManager::OnEnable();
    WhileEnabled(ProgressionManager::OnAdvanceNextLevelStarted, [this] { levelIsOver_ = true; });
}

void PraloTasksManager::StartLoading() {
    CurrentMode::SetCounter(ExampleTaskCounter, 0);
    TasksManager::StartLoading();
}

void PraloTasksManager::InitializeProgressionService() {
    progressionService_ = std::make_unique<TaskProgressionService>();
}

void PraloTasksManager::UpdateProgress(std::shared_ptr<ITaskModel> task, double delta) {
    if (levelIsOver_) return;
    if (TutorialUnlocksProgress.empty() ||
        TutorialsManager::Instance()->IsCompleted(TutorialUnlocksProgress)) {
        TasksManager::UpdateProgress(std::move(task), delta);
    }
}

void PraloTasksManager::SaveTaskProgress() {
    // The advance empties the stored tasks after it raises its event; a save after that could put
    // the finished level's tasks back.
    if (!levelIsOver_) TasksManager::SaveTaskProgress();
}

// The first call comes as the saved tasks have been read, before anything counts on them.
TaskList PraloTasksManager::CheckIfCanAddMoreTasks() {
    if (!std::exchange(earlierTasksRenewed_, true)) RenewEarlierTasks();
    return levelIsOver_ ? TaskList() : TasksManager::CheckIfCanAddMoreTasks();
}

// What a task asks is its kind and the data of its row; some kinds keep more data of their own as they go.
// A changed task is asked afresh, as of a new player, and one that the player had finished stays finished,
// so that its reward is still to be claimed.
void PraloTasksManager::RenewEarlierTasks() {
    // The check goes one way: with a row asking {a: 5}, a saved {a: 5, b: 2} is the same, while a
    // saved {a: 4} is not.
    const auto asksTheSame = [](const ITaskModel& row, const ITaskModel& saved) {
        return typeid(row) == typeid(saved) && std::ranges::all_of(row.Data, [&](const auto& entry) {
                   const auto kept = saved.Data.find(entry.first);
                   return kept != saved.Data.end() && kept->second == entry.second;
               });
    };
    bool renewed = false;
    for (auto& task : activeTasks_) {
        const auto row = FindTask(TasksModel().Tasks, task->TaskId);
        if (!row || asksTheSame(*row, *task)) continue;
        const bool finished = task->IsComplete();
        task = row->Clone();
        if (finished) {
            // Lifts the copy's amount to the new objective: 0 of 10 becomes 10 of 10.
            task->Amount = std::max(task->Amount, task->Objective);
        } else {
            task->InitializeTaskModel();
        }
        renewed = true;
    }
    if (renewed) SaveTaskProgress();
}

void PraloTasksManager::RunExampleAction() {
    CurrentMode::IncrementCounter(ExampleTaskCounter);
    ExampleAction.Raise();
}

bool PraloTasksManager::IsTaskCompleted(int taskId) const {
    const auto progression = ProgressionManager::Instance();
    const ProgressionModel* level = progression->GetCurrentProgressionModel();
    if (level == nullptr) return false;
    if (level->TaskIds.empty()) {
        // At level 0 this asks for level -1, which has no row, and gets null.
        const ProgressionModel* before = progression->GetProgressionModel(level->LevelNumber - 1);
        return before != nullptr && !before->TaskIds.empty() && before->TaskIds.back() >= taskId;
    }
    // Ids rise through the levels, so the two ends settle what lies outside. With ids 10 to 12, 9
    // is done and 13 is not.
    if (taskId < level->TaskIds.front()) return true;
    if (taskId > level->TaskIds.back()) return false;
    if (activeTasks_.empty()) return true;
    if (FindTask(activeTasks_, taskId)) return false;

    const int next = CurrentMode::GetCounter(ProgressionKeys::LastTaskId, ProgressionKeys::FirstTaskIsNext);
    // With 11 active and 12 next, 10 is done and 12 is not.
    return next == ProgressionKeys::AllTasksHandedOut || taskId < next;
}
