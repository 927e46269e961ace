/*
 * Asks the reminders manager for a list of reminders when the stage is shown, and completes once
 * as many of them have been removed. OnReminderRemoved brings the removals back while the stage is
 * enabled, whether a click ended the reminder or its target was lost. Enabling the stage again
 * forgets the earlier count.
 */
#include "game/meta/tutorials/reminder_stage.h"

#include <algorithm>

#include "engine/core/fields.h"

void InteractionReminderRequestModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Delay", Delay);
    fields("UseIndicatorHighlightAnimations", UseIndicatorHighlightAnimations);
}

void TutorialInteractionsReminderStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("RemindersToShow", RemindersToShow);
    fields("TargetPanel", TargetPanel);
}

void TutorialInteractionsReminderStage::OnEnable() {
    TutorialStage::OnEnable();
    remindersShownAmount_ = -1;
    WhileEnabled(TutorialInteractionRemindersManager::OnReminderRemoved,
                 &TutorialInteractionsReminderStage::ReminderRemoved);
}

void TutorialInteractionsReminderStage::StageShown() {
    remindersShownAmount_ = static_cast<int>(RemindersToShow.size());
    answers_ = 0;
    for (const InteractionReminderRequestModel& request : RemindersToShow) {
        TutorialInteractionRemindersManager::Instance()->ShowReminder(
            request.Id, request.Delay, request.UseIndicatorHighlightAnimations, TargetPanel);
    }
}

void TutorialInteractionsReminderStage::ReminderRemoved(const std::string& reminderId) {
    // Other reminders' ids leave answers_ as it is. With two requests, the first removal gives 1
    // against 2, and the second completes the stage.
    if (std::ranges::count(RemindersToShow, reminderId, &InteractionReminderRequestModel::Id) != 0)
        ++answers_;
    if (answers_ == remindersShownAmount_) HandleStageCompletion();
}
