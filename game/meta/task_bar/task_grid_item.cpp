/*
 * Shows one task on a card and carries out its collection. Populating draws the whole card; later
 * a changed amount redraws only progress and status, and a changed language only the description.
 * A click takes the task off the active list, collects its reward, lets the bar replace or remove
 * the card, merges in a milestone's reward and queues one reveal for it all. Progress, status and
 * reward icon need a populated card, while the description can do without.
 */
#include "game/meta/task_bar/task_grid_item.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "game/meta/reveal/reward_utils.h"
#include "game/meta/task_bar/task_bar.h"
#include "game/meta/tasks/task_description.h"
#include "game/meta/top_hud/top_hud.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/tasks/tasks_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/sprites/sprite_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {
constexpr int RevealPriority = 400;

/// After this task the player is taught that the factory works while they are away, and is called back.
constexpr int OfflineLessonTaskId = 20;

void ScheduleComeBackReminder() {
    // Without a scheduler under the scene root no reminder is sent.
    if (auto* notifications = Scenes::Root().GetInChildren<INotificationScheduler>()) {
        notifications->SendNotification("lv5", 1800);
    }
}

/// The sprite key of the finest box in the reward of a task that has just been collected.
std::string BoxIcon(const ITransaction* taskReward) {
    const auto milestone = ProgressionManager::Instance()->GetMilestoneJustReached();
    // An item reward of the milestone goes before the task's own reward. Without a milestone, or
    // with a reward of another kind, the icon comes from the task.
    const bool milestoneIsBox = milestone && std::dynamic_pointer_cast<ItemTransaction>(milestone->Reward);
    const ITransaction* box = milestoneIsBox ? milestone->Reward.get() : taskReward;
    return TransactionExtension::GetTransactionIconName(box, false, false).value_or("");
}

/// Each reveal keeps its own reward, since a card may be collected again before the queue moves on.
void QueueReveal(TransactionResultModel reward, std::string boxIcon) {
    // Holds the reward and the icon by value and no pointer to the card, which may show another
    // task, or be gone from the bar, by the time this runs.
    const auto reveal = [reward = std::move(reward), boxIcon = std::move(boxIcon)] {
        RewardUtils::ShowRevealPanel(
            reward, [closed = TaskGridItem::OnTaskCollectedLootboxClosed] { closed.Raise(); },
            PanelBehavior::ClearStack, boxIcon);
    };
    // A reveal can wait twice: here for other panels, then in the reveal queue behind earlier
    // requests.
    PanelManagerInstance::Instance()->ShowWhenNothingShowing(reveal, RevealPriority);
}
}  // namespace

void TaskGridItem::Describe(Fields& fields) {
    fields("Description", Description);
    fields("Icon", Icon);
    fields("RewardIcon", RewardIcon);
    fields("Collect", Collect);
    fields("CollectButton", CollectButton);
    fields("Bar", Bar);
    fields("BarFill", BarFill);
    fields("OriginalColor", OriginalColor);
    fields("TargetColor", TargetColor);
    fields("ColorTweenDuration", ColorTweenDuration);
    fields("RotPunch", RotPunch);
    fields("RotVibrato", RotVibrato);
    fields("RotElasticity", RotElasticity);
    fields.Operation("OnClick", this, &TaskGridItem::OnClick);
}

void TaskGridItem::OnEnable() {
    WhileEnabled(Localization::onLocalize, &TaskGridItem::UpdateDescription);
    // The language may have changed while the bar was hidden.
    UpdateDescription();
}

void TaskGridItem::PopulateTaskGridItem(std::shared_ptr<ITaskModel> task, TaskBar* bar) {
    // Set first, because the updates below read the task from here.
    taskModel_ = std::move(task);
    tasksBar_ = bar;
    UpdateDescription();
    UpdateProgress();
    UpdateStatus();
    UpdateIcon();
    UpdateRewardIcon();
}

// The swap happens at scale 0, where it cannot be seen: after 0.2 + 0.125 + 0.2 = 0.525 of a run
// of 0.85. Until then TaskModel() still gives the old task; onChanged comes last, when it gives
// the new one.
void TaskGridItem::ChangeTask(std::shared_ptr<ITaskModel> task, std::function<void()> onChanged) {
    change_.Kill();
    change_ = Sequence(this);
    change_.AppendInterval(0.2F)
        .Append(Tween::Scale(this, 1.3F, 0.125F))
        .Append(Tween::Scale(this, 0.0F, 0.2F))
        .AppendCallback([this, task = std::move(task)] { PopulateTaskGridItem(task, tasksBar_.Get()); })
        .Append(Tween::Scale(this, 1.3F, 0.2F))
        .Append(Tween::Scale(this, 1.0F, 0.125F))
        .AppendCallback(std::move(onChanged));
}

// The active tasks are matched by pointer and not by id, so the card must hold the very model that
// the manager lists.
bool TaskGridItem::CanCollect() const {
    // A card goes on showing a collected task while it shrinks away.
    return taskModel_ && taskModel_->IsComplete() &&
           std::ranges::count(TasksManager::Instance()->ActiveTasks(), taskModel_) != 0;
}

void TaskGridItem::OnClick() {
    if (!CanCollect()) return;
    // A reference of its own, so the rest of the method works on the collected task whatever the
    // card and the manager do with theirs.
    const auto task = taskModel_;
    const auto manager = TasksManager::Instance();
    // Comes first, because CanCollect refuses further clicks once the task is off the list, and
    // because the bar asks for more tasks in TaskCollected.
    manager->RemoveCompletedTaskFromActive(task);
    TopHud::Instance()->DisableAllAutoUpdate();
    // No result counts as an empty one, so a milestone can still be merged in and the reveal is
    // queued either way.
    TransactionResultModel reward =
        manager->CollectCompletedTaskReward(task).value_or(TransactionResultModel());
    tasksBar_->TaskCollected(task);
    if (task->TaskId == OfflineLessonTaskId) ScheduleComeBackReminder();
    // Merged into the task's reward so that the player sees one reveal instead of two.
    if (const auto milestone = ProgressionManager::Instance()->TryApplyMilestoneReward("TaskReward")) {
        reward.Union(*milestone);
    }
    // BoxIcon asks for the milestone just reached, so it has to come after the attempt to apply
    // one.
    QueueReveal(std::move(reward), BoxIcon(task->Reward.get()));
}

void TaskGridItem::TaskAmountChangedBhv() {
    UpdateProgress();
    UpdateStatus();
}

void TaskGridItem::UpdateProgress() {
    const auto format = FormatHelper::Instance();
    const double objective = taskModel_->Objective;
    Bar->UpdateValues(taskModel_->Amount, objective);
    // Only the label is capped at the objective: an amount of 12 for an objective of 10 is written
    // as 10 of 10, while the bar is given the 12.
    Bar->SetLabelValue(fmt::format("{}/{}", format->FormatNumber(std::min(taskModel_->Amount, objective)),
                                   format->FormatNumber(objective)));
    Flash();
}

void TaskGridItem::Flash() {
    flash_.Kill();
    flash_ = Sequence(this);
    // Half the time goes to the target colour and half back, so the tint lasts as long as the
    // punch: 0.4 makes 0.2 and 0.2.
    flash_.Append(Tween::Tint(BarFill, TargetColor, ColorTweenDuration / 2))
        .Append(Tween::Tint(BarFill, OriginalColor, ColorTweenDuration / 2));

    // The last punch is finished and not just killed, since one cut off midway would leave the
    // card tilted and the next would swing around that angle.
    tweener_.Complete();
    tweener_ = Tween::PunchRotation(this, RotPunch, ColorTweenDuration, RotVibrato, RotElasticity);
}

// Goes both ways: a task whose amount falls below its objective gets its bar back and loses the
// button.
void TaskGridItem::UpdateStatus() const {
    const bool complete = taskModel_->IsComplete();
    CollectButton->Owner().SetActive(complete);
    Collect->SetActive(complete);
    Bar->Owner().SetActive(!complete);
}

void TaskGridItem::UpdateDescription() const {
    // The card may be enabled, or the language may change, before it has a task.
    if (!taskModel_) return;
    // A task that does not describe itself gets a text by its id: task 20 uses the key
    // "TaskDescription_20".
    const auto* described = dynamic_cast<const ITaskDescription*>(taskModel_.get());
    Description->SetText(described != nullptr
                             ? described->GetLocalizedDescription()
                             : Localization::Get(fmt::format("TaskDescription_{}", taskModel_->TaskId)));
}

void TaskGridItem::UpdateIcon() const {
    if (const auto* described = dynamic_cast<const ITaskDescription*>(taskModel_.get())) {
        SpriteManager::ShowMapped(Icon, described->GetIconName());
    }
}

void TaskGridItem::UpdateRewardIcon() const {
    const auto key = TransactionExtension::GetTransactionIconName(taskModel_->Reward.get(), true, false);
    // Without a key the images stay as they are.
    if (!key) return;
    for (const auto& image : RewardIcon) SpriteManager::ShowMapped(image, *key);
}
