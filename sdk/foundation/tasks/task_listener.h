// The base of the components that turn game events into progress on the active tasks of kind T.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/foundation/tasks/tasks_manager.h"

namespace TalwickSdk {

template <class T>
class ITaskListener : public Component {
protected:
    /// An override calls this first.
    void OnEnable() override {
        WhileEnabled(DependencyManager::OnSomethingFinished, &ITaskListener::CheckIfTaskManagerLoaded);
        WhileEnabled(TasksManager::OnActiveTasksChanged, &ITaskListener::RefreshActiveTasks);
        const auto manager = TasksManager::Instance();
        if (manager && manager->IsLoaded) CheckIfTaskManagerLoaded(manager->Id);
    }

    virtual void RefreshActiveTasks() {
        if (!tasksManager_) return;
        tasks_.clear();
        for (const auto& task : tasksManager_->ActiveTasks()) {
            if (auto ofKind = std::dynamic_pointer_cast<T>(task)) tasks_.push_back(std::move(ofKind));
        }
    }

    /// A copy, because progress can complete a task and so change the list that is being walked.
    std::vector<std::shared_ptr<T>> Tasks() const { return tasks_; }

    Ref<TasksManager> tasksManager_;

private:
    void CheckIfTaskManagerLoaded(const std::string& id) {
        const auto manager = TasksManager::Instance();
        if (!manager || id != manager->Id) return;
        tasksManager_ = manager;
        RefreshActiveTasks();
    }

    std::vector<std::shared_ptr<T>> tasks_;
};

}  // namespace TalwickSdk
