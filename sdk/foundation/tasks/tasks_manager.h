// Owns the active tasks of the current game mode and keeps them in the player's data. It is a start-up
// step of the game's scene, and takes no more progress once a change of mode has begun. Collecting,
// removing and refilling are three calls of the game's.
#pragma once

#include <memory>
#include <optional>

#include "sdk/foundation/startup/singleton.h"
#include "sdk/foundation/tasks/task_model.h"

namespace TalwickSdk {

class TransactionResultModel;

class TasksManager : public LoadableSingleton<TasksManager> {
public:
    static constexpr const char* ActiveTasksKey = "active_tasks";

    static inline Event<std::shared_ptr<ITaskModel>> OnTaskCompleted;
    static inline Event<> OnActiveTasksChanged;
    /// With the task's id.
    static inline Event<int> OnTaskAmountChanged;
    static inline Event<std::shared_ptr<ITaskModel>> OnTaskCollected;

    void StartLoading() override;

    const TalwickSdk::TasksModel& TasksModel() const { return tasksModel_; }
    const TaskList& ActiveTasks() const { return activeTasks_; }
    ITaskProgressionService* ProgressionService() const { return progressionService_.get(); }

    virtual void SaveTaskProgress();
    virtual void UpdateProgress(std::shared_ptr<ITaskModel> task, double delta);
    /// Refills the active list, and returns the tasks it added.
    virtual TaskList CheckIfCanAddMoreTasks();
    /// None for a task that is not complete. The task stays active.
    virtual std::optional<TransactionResultModel> CollectCompletedTaskReward(
        std::shared_ptr<ITaskModel> task);
    virtual void CompleteTask(std::shared_ptr<ITaskModel> task);
    virtual void RemoveCompletedTaskFromActive(std::shared_ptr<ITaskModel> task);

protected:
    void OnEnable() override;

    /// Sets progressionService_. It runs before the configuration is read.
    virtual void InitializeProgressionService() = 0;

    TalwickSdk::TasksModel tasksModel_;
    TaskList activeTasks_;
    std::unique_ptr<ITaskProgressionService> progressionService_;

private:
    TaskList StartNewTasks(int amount);

    bool isChangingGamemode_ = false;
};

}  // namespace TalwickSdk
