/*
 * Connects objects in the scene with the reminders manager, in both directions. The manager raises
 * OnShowReminderAttempted with an id, and an enabled target with that id calls back with itself
 * and its offset, so that a pointer is placed on it. Buttons do the opposite: a click asks the
 * manager to remove the reminder. The variants for rows and slots first check that the item stands
 * for their station.
 */
#include "game/meta/tutorials/reminder_targets.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "game/factory/rows/pralo_generator_slot_grid_item.h"

void TutorialInteractionReminder::Describe(Fields& fields) {
    fields("ReminderId", ReminderId);
    fields("Offset", Offset);
    fields("InvertPointer", InvertPointer);
    fields("UseWorldToScreenConversion", UseWorldToScreenConversion);
}

void TutorialInteractionReminder::OnEnable() {
    // The handler is virtual, so this one subscription also reaches the overrides for rows and
    // slots.
    WhileEnabled(TutorialInteractionRemindersManager::OnShowReminderAttempted,
                 &TutorialInteractionReminder::OnShowReminderAttempted);
}

void TutorialInteractionReminder::OnShowReminderAttempted(const std::string& reminderId,
                                                          bool useIndicatorHighlightAnimations,
                                                          RemindersPanel panel) {
    Answer(reminderId, UseWorldToScreenConversion, useIndicatorHighlightAnimations, panel);
}

// Several targets may share an id, and each enabled one answers for itself.
void TutorialInteractionReminder::Answer(const std::string& reminderId, bool inWorld,
                                         bool useIndicatorHighlightAnimations, RemindersPanel panel) const {
    if (reminderId != ReminderId) return;
    TutorialInteractionRemindersManager::Instance()->ShowReminderResponseReceived(
        *this, Offset, InvertPointer, inWorld, useIndicatorHighlightAnimations, panel);
}

void TutorialInteractionReminderGeneratorGridItem::Describe(Fields& fields) {
    TutorialInteractionReminder::Describe(fields);
    fields("GeneratorGridItem", GeneratorGridItem);
    fields("GeneratorName", GeneratorName);
}

void TutorialInteractionReminderGeneratorGridItem::OnShowReminderAttempted(
    const std::string& reminderId, bool useIndicatorHighlightAnimations, RemindersPanel panel) {
    // The name is read at each attempt, before the id is compared, so GeneratorGridItem has to be
    // set even when the attempt is for another reminder.
    if (GeneratorGridItem->GeneratorName() == GeneratorName) {
        // These items answer with false for the world, whatever UseWorldToScreenConversion says.
        Answer(reminderId, false, useIndicatorHighlightAnimations, panel);
    }
}

void TutorialInteractionReminderGeneratorSlotGridItem::Describe(Fields& fields) {
    TutorialInteractionReminder::Describe(fields);
    fields("SlotGridItem", SlotGridItem);
    fields("GeneratorName", GeneratorName);
    fields("SlotIndex", SlotIndex);
}

void TutorialInteractionReminderGeneratorSlotGridItem::OnShowReminderAttempted(
    const std::string& reminderId, bool useIndicatorHighlightAnimations, RemindersPanel panel) {
    // Both have to match: with SlotIndex 1, slot 0 of the same station stays silent.
    if (SlotGridItem->GeneratorName() == GeneratorName && SlotGridItem->SlotIndex() == SlotIndex) {
        Answer(reminderId, false, useIndicatorHighlightAnimations, panel);
    }
}

void TutorialRemoveInteractionReminderOnClick::Describe(Fields& fields) {
    fields("ReminderId", ReminderId);
}

void TutorialRemoveInteractionReminderOnClick::OnCreate() {
    // Bound for the component's whole life, unlike the targets, which listen only while enabled.
    // The Button must already be on the object when this is created.
    WhileAlive(Ref(Owner().Get<Button>())->OnClick, &TutorialRemoveInteractionReminderOnClick::OnClick);
}

void TutorialRemoveInteractionReminderOnClick::OnClick() {
    TutorialInteractionRemindersManager::Instance()->TryRemoveReminder(ReminderId);
}

void TutorialRemoveInteractionReminderOnClickGridItem::Describe(Fields& fields) {
    TutorialRemoveInteractionReminderOnClick::Describe(fields);
    fields("GeneratorGridItem", GeneratorGridItem);
    fields("GeneratorName", GeneratorName);
}

void TutorialRemoveInteractionReminderOnClickGridItem::OnClick() {
    // Clicks in another station's row leave the reminder where it is.
    if (GeneratorGridItem->GeneratorName() == GeneratorName)
        TutorialRemoveInteractionReminderOnClick::OnClick();
}
