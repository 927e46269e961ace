// The strip of task cards above the floor. It lives with the game's scene, shows the task manager's active
// tasks one to a card, and keeps their order in the player's data.
#pragma once

#include <memory>
#include <vector>

#include "game/meta/task_bar/task_grid_item.h"
#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"
#include "sdk/foundation/tasks/task_model.h"

class TaskBar : public Singleton<TaskBar> {
public:
    Ref<GameObject> Content;
    /// As many as tasks may be active at once. A card for which no task is left drops out of the list.
    std::vector<Ref<TaskGridItem>> TasksGridItems;

    void Describe(Fields& fields) override;

    void PopulateTasks();
    /// Turns the card of a task that has been collected into the next task, or takes it away.
    void TaskCollected(const std::shared_ptr<ITaskModel>& task);
    void SaveTaskOrder() const;

    bool IsTaskReadyToCollect(int taskId) const;
    bool IsTaskActive(int taskId) const { return FindCard(taskId) != nullptr; }
    /// The card's place among its siblings, which stays when other cards go; -1 when it has no card.
    int GetBarIndexForTask(const ITaskModel& task) const;

protected:
    void OnCreate() override;

private:
    TaskGridItem* FindCard(int taskId) const;
    void TaskAmountChanged(int taskId) const;
};
