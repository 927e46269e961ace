#include "game/meta/tasks/task_description.h"

#include "sdk/foundation/tasks/tasks_manager.h"

void ITaskDescription::SetAmount(double amount) {
    Amount = amount;
    if (IsComplete()) TasksManager::Instance()->CompleteTask(shared_from_this());
}

std::string ITaskDescription::DataText(const std::string& key) const {
    const auto entry = Data.find(key);
    return entry != Data.end() ? entry->second.ToText() : std::string();
}
