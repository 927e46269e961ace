/*
 * Feeds the example task from a counter kept for the current mode, once when the task is
 * initialized and again at each example action while the listener is enabled.
 */
#include "game/meta/tasks/example_task.h"

#include "game/factory/player/current_mode.h"
#include "game/factory/progression/pralo_tasks_manager.h"
#include "sdk/presentation/localization/localization.h"

namespace {
int ActionsSoFar() {
    return CurrentMode::GetCounter(PraloTasksManager::ExampleTaskCounter);
}
}  // namespace

void ExampleTaskModel::InitializeTaskModel() {
    UpdateProgress(ActionsSoFar());
}

std::string ExampleTaskModel::GetLocalizedDescription() const {
    return Localization::Get("TaskDescription_ExampleTask");
}

void ExampleTaskListener::OnEnable() {
    ITaskListener::OnEnable();
    WhileEnabled(PraloTasksManager::ExampleAction, [this] {
        // Passes the counter's total, not a step of one.
        for (const auto& task : Tasks()) tasksManager_->UpdateProgress(task, ActionsSoFar());
    });
}
