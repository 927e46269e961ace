/*
 * Deals the active tasks out to the cards in the order saved for the current game mode, and saves
 * that order again after populating and after a collection. The cards are populated when loading
 * has finished. From then on a changed amount finds its card by task id, and a collected task
 * either turns its card into the next task or takes the card off the list.
 */
#include "game/meta/task_bar/task_bar.h"

#include <algorithm>

#include "game/factory/player/current_mode.h"
#include "game/factory/progression/pralo_tasks_manager.h"
#include "game/factory/progression/progression_keys.h"
#include "game/meta/navigation/navigation_hud.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/startup/dependency_manager.h"

namespace {
using Tab = NavigationHud::NavigationButtonState;

/// Tasks that the saved order does not know come first.
TaskList InSavedOrder(TaskList tasks) {
    const std::string saved = PlayerManager::Instance()->GetFromPlayerData(
        ProgressionKeys::TasksOrder, GameModeManager::CurrentGameMode());
    // When no order can be read the list is empty, and the tasks keep the manager's order.
    const auto order = JsonHelper::DesarializeObject<std::vector<int>>(saved).value_or(std::vector<int>());
    // With a saved order of 7, 3 the tasks 3, 5, 7 get the places 1, -1, 0 and come out as 5, 7,
    // 3. The sort is stable so that several unknown tasks keep their order among themselves.
    std::ranges::stable_sort(tasks, {}, [&](const auto& task) {
        const auto place = std::ranges::find(order, task->TaskId);
        return place != order.end() ? place - order.begin() : -1;
    });
    return tasks;
}

bool Shows(const TaskGridItem& card, int taskId) {
    return card.TaskModel() && card.TaskModel()->TaskId == taskId;
}
}  // namespace

void TaskBar::Describe(Fields& fields) {
    fields("Content", Content);
    fields("TasksGridItems", TasksGridItems);
}

void TaskBar::OnCreate() {
    Singleton::OnCreate();
    WhileAlive(DependencyManager::OnEverythingLoaded, &TaskBar::PopulateTasks);
    WhileAlive(TasksManager::OnTaskAmountChanged, &TaskBar::TaskAmountChanged);
    // Other states leave the bar as it was.
    WhileAlive(NavigationHud::OnStateChange, [this](Tab state) {
        if (state == Tab::WORKSHOP) Content->SetActive(true);
        if (state == Tab::LAB) Content->SetActive(false);
    });
}

void TaskBar::PopulateTasks() {
    const auto manager = PraloTasksManager::Instance();
    const TaskList tasks = manager ? InSavedOrder(manager->ActiveTasks()) : TaskList();
    for (std::size_t i = 0; i < TasksGridItems.size(); ++i) {
        if (i < tasks.size()) {
            TasksGridItems[i]->PopulateTaskGridItem(tasks[i], this);
        } else {
            // A surplus card is hidden but stays in the list.
            TasksGridItems[i]->Owner().SetActive(false);
        }
    }
    // Without a manager nothing is saved, since cards that have no tasks yet would replace the
    // stored order with an empty one.
    if (manager) SaveTaskOrder();
}

void TaskBar::TaskCollected(const std::shared_ptr<ITaskModel>& task) {
    const TaskList added = TasksManager::Instance()->CheckIfCanAddMoreTasks();
    TaskGridItem* card = FindCard(task->TaskId);
    if (card == nullptr) return;
    // The card holds the old task until its animation swaps it, so the order is saved by the
    // callback at the end; saving here would store the collected id.
    if (added.size() == 1) return card->ChangeTask(added.front(), Guarded([this] { SaveTaskOrder(); }));

    card->Owner().SetActive(false);
    // The card still holds the collected task, so it must leave the list before the order is
    // saved.
    std::erase(TasksGridItems, card);
    SaveTaskOrder();
}

void TaskBar::SaveTaskOrder() const {
    std::vector<int> order;
    for (const auto& card : TasksGridItems) {
        if (card->TaskModel()) order.push_back(card->TaskModel()->TaskId);
    }
    CurrentMode::SetText(ProgressionKeys::TasksOrder, JsonHelper::SerializeObject(order));
}

bool TaskBar::IsTaskReadyToCollect(int taskId) const {
    const TaskGridItem* card = FindCard(taskId);
    // FindCard returns only a card that holds this task, so the model cannot be null here.
    return card != nullptr && card->TaskModel()->IsComplete();
}

int TaskBar::GetBarIndexForTask(const ITaskModel& task) const {
    const TaskGridItem* card = FindCard(task.TaskId);
    return card != nullptr ? card->Owner().SiblingIndex() : -1;
}

TaskGridItem* TaskBar::FindCard(int taskId) const {
    const auto found =
        std::ranges::find_if(TasksGridItems, [&](const auto& card) { return Shows(*card, taskId); });
    return found != TasksGridItems.end() ? found->Get() : nullptr;
}

void TaskBar::TaskAmountChanged(int taskId) const {
    // A task without a card is passed over.
    if (TaskGridItem* card = FindCard(taskId)) card->TaskAmountChangedBhv();
}
