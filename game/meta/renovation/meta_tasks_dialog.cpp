/*
 * Fills the task dialog with the chapter, the progress and one row for each task on offer, all
 * read from MetaTasksManager when Populate runs. The rows come from the interface's pool and go
 * back to it at the next Populate. Each row keeps its task and hands that same pointer to the
 * manager when its button is pressed.
 */
#include "game/meta/renovation/meta_tasks_dialog.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/factory/pools/pools.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/sprites/sprite_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

void MetaTaskGridItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("TaskDescriptionLabel", TaskDescriptionLabel);
    fields("TaskIcon", TaskIcon);
    fields("CompleteTaskButton", CompleteTaskButton);
    fields("CompleteTaskButtonLabel", CompleteTaskButtonLabel);
    fields.Operation("CompleteTask", this, &MetaTaskGridItem::CompleteTask);
}

void MetaTaskGridItem::Populate(std::shared_ptr<MetaTaskModel> model) {
    model_ = std::move(model);
    TaskDescriptionLabel->SetText(
        Localization::Get("RenovationsTask_description_" + std::to_string(model_->Id)));
    SpriteManager::ShowMapped(TaskIcon, "task_icon_" + model_->Type);
    // This is a snapshot for display; the manager checks the price again before it takes the
    // payment.
    CompleteTaskButton->SetInteractable(model_->Price().HasEnough());
    CompleteTaskButtonLabel->SetText(Localization::Format(
        "Renovations_CompleteTask", FormatHelper::Instance()->FormatNumber(model_->Cost)));
}

void MetaTaskGridItem::CompleteTask() {
    // The manager answers false when the task is no longer on offer or cannot be paid for, and the
    // panel then stays open.
    if (MetaTasksManager::Instance()->CompleteTask(model_)) PanelsEvents::Back();
}

void MetaTasksDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ChapterLabel", ChapterLabel);
    fields("TasksProgressBar", TasksProgressBar);
    fields("ItemsContainer", ItemsContainer);
}

void MetaTasksDialog::Populate() {
    // Chapters are shown one higher than the level number: level 4 reads as chapter 5.
    const int chapter = ProgressionManager::Instance()->GetCurrentProgressionLevelNumber() + 1;
    ChapterLabel->SetText(Localization::Get("Renovations_Chapter") + " " + std::to_string(chapter));
    ShowProgress();

    const Ref<ObjectPool> pool = PoolUI::Pool();
    // The exchange empties the member before the loop starts, so rows handed back to the pool are
    // no longer listed when the new ones are added.
    for (const auto& row : std::exchange(gridItems_, {})) pool->PoolObject(&row->Owner());
    for (const auto& task : MetaTasksManager::Instance()->GetActiveTasks()) {
        const Ref<GameObject> row = pool->GetObjectForType("MetaTaskGridItem", ItemsContainer);
        // The row is filled and scaled before it is activated, since a pooled row may still carry
        // the task it showed last.
        gridItems_.emplace_back(row->Get<MetaTaskGridItem>())->Populate(task);
        row->GetTransform().SetLocalScale(1);
        row->SetActive(true);
    }
}

void MetaTasksDialog::ShowProgress() const {
    const auto renovation = MetaTasksManager::Instance();
    const int completed = renovation->GetCompletedTasksAmount();
    const int total = renovation->GetTotalTasksAmount();
    // The casts keep the fraction: 3 of 8 gives 37.5, where whole-number division would give 0.
    const float percent = static_cast<float>(completed) / static_cast<float>(total) * 100;
    TasksProgressBar->UpdateValues(completed, total);
    TasksProgressBar->SetLabelValue(
        FormatHelper::WithPercentSign(FormatHelper::Instance()->FormatNumber(percent)));
}
