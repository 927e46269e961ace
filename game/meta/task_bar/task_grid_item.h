// One card of the task bar: a task's progress, and the button that collects it once it is complete.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "sdk/foundation/tasks/task_model.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace TalwickSdk {
class ProgressBar;
}

class TaskBar;

class TaskGridItem : public Component {
public:
    /// When the reveal of a collected task's reward closes.
    static inline Event<> OnTaskCollectedLootboxClosed;

    Ref<Text> Description;
    Ref<Image> Icon;
    std::vector<Ref<Image>> RewardIcon;
    /// Shown in the bar's place when the task is complete.
    Ref<GameObject> Collect;
    Ref<Button> CollectButton;
    Ref<ProgressBar> Bar;

    /// Every step of progress flashes the fill and rocks the card, by so many degrees.
    Ref<Image> BarFill;
    Color OriginalColor;
    Color TargetColor;
    float ColorTweenDuration = 0;
    float RotPunch = 0;
    int RotVibrato = 0;
    float RotElasticity = 0;

    void Describe(Fields& fields) override;

    /// Null until the card is populated. A card that was taken away keeps its last task.
    const std::shared_ptr<ITaskModel>& TaskModel() const { return taskModel_; }
    void PopulateTaskGridItem(std::shared_ptr<ITaskModel> task, TaskBar* bar);
    /// Shrinks away, and comes back as the other task.
    void ChangeTask(std::shared_ptr<ITaskModel> task, std::function<void()> onChanged);
    /// Collects the task, if it is complete and has not been collected yet.
    void OnClick();

    void UpdateProgress();
    void UpdateStatus() const;
    void UpdateDescription() const;
    void UpdateIcon() const;
    void UpdateRewardIcon() const;
    void TaskAmountChangedBhv();

protected:
    void OnEnable() override;

private:
    bool CanCollect() const;
    void Flash();

    std::shared_ptr<ITaskModel> taskModel_;
    Ref<TaskBar> tasksBar_;
    Sequence flash_;
    Sequence change_;
    Tween tweener_;
};
