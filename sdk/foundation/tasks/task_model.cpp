/*
 * Describes tasks and their configuration, copies tasks and moves their progress, handing a task
 * to TasksManager when it is complete.
 */
#include "sdk/foundation/tasks/task_model.h"

#include "engine/core/fields.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/tasks/tasks_manager.h"

namespace TalwickSdk {

ITaskModel::~ITaskModel() = default;

void ITaskModel::Describe(Fields& fields) {
    fields("TaskId", TaskId);
    fields("TaskType", TaskType);
    fields("Amount", Amount);
    fields("Objective", Objective);
    fields("Reward", Reward);
    fields("Data", Data);
}

std::shared_ptr<ITaskModel> ITaskModel::Clone() const {
    auto copy = FromJson<std::shared_ptr<ITaskModel>>(ToJson(*this));
    // Whatever reward the round trip through JSON made is replaced with the shared one.
    copy->Reward = Reward;
    return copy;
}

void ITaskModel::UpdateProgress(double delta) {
    Amount += delta;
    // shared_from_this needs a task that a shared_ptr already owns.
    if (IsComplete()) TasksManager::Instance()->CompleteTask(shared_from_this());
}

void TasksModel::Describe(Fields& fields) {
    fields("UnlockLevel", UnlockLevel);
    fields("SimultaneousTasks", SimultaneousTasks);
    fields("Tasks", Tasks);
    // Entries that were read as null are dropped.
    if (fields.IsReading()) std::erase(Tasks, nullptr);
}

}  // namespace TalwickSdk
