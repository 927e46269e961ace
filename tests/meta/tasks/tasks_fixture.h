// The whole game, with a way to give it other tasks than its own.
#pragma once

#include <string>

#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/player/current_mode.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/tasks/task_description.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/tasks/tasks_manager.h"
#include "tests/support/game_test.h"

class TasksTest : public GameTest {
protected:
    /// A task that has been started, and is not active.
    static std::shared_ptr<ITaskDescription> Started(const std::string& row) {
        auto task = JsonHelper::DesarializeObject<std::shared_ptr<ITaskDescription>>(row).value();
        task->InitializeTaskModel();
        return task;
    }

    /// Starts these in place of the active ones and restarts the game, so that they are restored ones too.
    void Activate(const std::vector<std::string>& rows) {
        TaskList tasks;
        for (const std::string& row : rows) tasks.push_back(Started(row));
        CurrentMode::SetText(TasksManager::ActiveTasksKey, JsonHelper::SerializeObject(tasks));
        Restart();
    }

    static ITaskModel& Task(int index) { return *TasksManager::Instance()->ActiveTasks().at(index); }
    static void Complete(int index) {
        const auto manager = TasksManager::Instance();
        const auto task = manager->ActiveTasks().at(index);
        task->Amount = task->Objective;
        TasksManager::OnTaskAmountChanged.Raise(task->TaskId);
    }

    static PraloGeneratorManager& Stations() { return *PraloGeneratorManager::Instance(); }
    static ProgressionManager& Progression() { return *ProgressionManager::Instance(); }
};
