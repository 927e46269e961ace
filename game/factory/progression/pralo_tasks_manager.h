// The game's tasks: those of the current level, handed out in the order of its row. A start-up step of the
// game's scene, after the level progression.
#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"
#include "sdk/foundation/tasks/tasks_manager.h"

class TaskProgressionService : public ITaskProgressionService {
public:
    /// An id that the catalogue lacks holds up the ones after it.
    TaskList GetNewTasks(int amount) override;
};

class PraloTasksManager : public TasksManager {
public:
    static constexpr const char* ExampleTaskCounter = "ExampleTaskCounter";

    static inline Event<> ExampleAction;

    /// Until this tutorial is completed all progress is dropped. Empty for no such gate.
    std::string TutorialUnlocksProgress;

    static Ref<PraloTasksManager> Instance() { return InstanceAs<PraloTasksManager>(); }

    void Describe(Fields& fields) override;
    void StartLoading() override;

    /// Once the level has been advanced its tasks are over: they take no progress, are not saved and are
    /// not refilled.
    void UpdateProgress(std::shared_ptr<ITaskModel> task, double delta) override;
    void SaveTaskProgress() override;
    TaskList CheckIfCanAddMoreTasks() override;

    void RunExampleAction();
    bool IsTaskCompleted(int taskId) const;

protected:
    void OnEnable() override;
    void InitializeProgressionService() override;

private:
    /// A task that a save holds as an earlier balance wrote it asks for what the task of its id asks now.
    void RenewEarlierTasks();

    bool levelIsOver_ = false;
    bool earlierTasksRenewed_ = false;
};
