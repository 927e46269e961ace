// A tutorial stage that shows reminders, and completes when all of them have been removed.
#pragma once

#include <string>
#include <vector>

#include "game/meta/tutorials/reminders_manager.h"
#include "game/prelude.h"
#include "sdk/presentation/tutorials/tutorial_stage.h"

struct InteractionReminderRequestModel {
    std::string Id;
    float Delay = 0;
    bool UseIndicatorHighlightAnimations = false;

    void Describe(Fields& fields);
};

class TutorialInteractionsReminderStage : public TutorialStage {
public:
    std::vector<InteractionReminderRequestModel> RemindersToShow;
    RemindersPanel TargetPanel = RemindersPanel::TOP;

    void Describe(Fields& fields) override;
    void StageShown() override;

protected:
    void OnEnable() override;

private:
    void ReminderRemoved(const std::string& reminderId);

    /// -1 until the stage is shown, which no number of answers equals.
    int remindersShownAmount_ = -1;
    int answers_ = 0;
};
