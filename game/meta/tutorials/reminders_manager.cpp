/*
 * Keeps the reminders that wait for their time and the pointers that are on screen. A request
 * either waits in scheduledReminders_ or is raised at once as OnShowReminderAttempted; targets
 * that recognise the id answer through ShowReminderResponseReceived, which takes a pointer from
 * the pool and records it in activeReminders_. OnLateUpdate then carries out removals, raises what
 * has come due, drops pointers without a target and moves the rest along with theirs. Listeners
 * may ask for new reminders from within these events, so the lists are changed before an event is
 * raised.
 */
#include "game/meta/tutorials/reminders_manager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/scene/transform.h"
#include "game/factory/pools/pools.h"
#include "game/factory/progression/pralo_tutorials_manager.h"
#include "game/meta/tutorials/highlight_stages.h"
#include "game/meta/tutorials/reminder_targets.h"
#include "game/meta/tutorials/tutorial_pointer.h"

void TutorialInteractionRemindersManager::InteractionReminderModelTutorialRequirement::Describe(
    Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("MinStageCompletedId", MinStageCompletedId);
}

void TutorialInteractionRemindersManager::InteractionReminderModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("TutorialRequirements", TutorialRequirements);
}

void TutorialInteractionRemindersManager::InteractionReminderModel::TryReminder() const {
    // Goes straight to ShowReminder, so TutorialRequirements are not looked at here.
    Instance()->ShowReminder(Id, 0, false, RemindersPanel::TOP);
}

void TutorialInteractionRemindersManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("MiddlePanel", MiddlePanel);
    fields("Reminders", Reminders);
}

// True means that the request was let through, not that a target has answered it. An id that is
// not in Reminders is refused, as is every id once no tutorial is left to complete.
bool TutorialInteractionRemindersManager::TryShowReminder(const std::string& reminderId, float delay,
                                                          bool useIndicatorHighlightAnimations,
                                                          RemindersPanel panel) {
    const auto reminder = std::ranges::find(Reminders, reminderId, &InteractionReminderModel::Id);
    const TutorialHandler* next = PraloTutorialsManager::Instance()->GetNextTutorialToComplete();
    if (reminder == Reminders.end() || next == nullptr) return false;

    const auto isMet = [next](const InteractionReminderModelTutorialRequirement& requirement) {
        // The requirement has to name the very tutorial that is next, and the stage asked about is
        // one further: MinStageCompletedId 2 needs stage 3 completed. One fitting requirement is
        // enough, and a reminder without any is refused.
        return requirement.TutorialId == next->TutorialId &&
               next->IsStageCompleted(requirement.MinStageCompletedId + 1);
    };
    if (!std::ranges::any_of(reminder->TutorialRequirements, isMet)) return false;
    ShowReminder(reminderId, delay, useIndicatorHighlightAnimations, panel);
    return true;
}

void TutorialInteractionRemindersManager::ShowReminder(const std::string& reminderId, float delay,
                                                       bool useIndicatorHighlightAnimations,
                                                       RemindersPanel panel) {
    // At time 10, a delay of 2.5 gives 12.5, and the reminder is raised in the first late update
    // after that. Zero or less is raised within this call.
    if (delay > 0) {
        scheduledReminders_.push_back(
            {reminderId, Time::Now() + delay, useIndicatorHighlightAnimations, panel});
    } else {
        OnShowReminderAttempted.Raise(reminderId, useIndicatorHighlightAnimations, panel);
    }
}

void TutorialInteractionRemindersManager::ShowReminderResponseReceived(
    const TutorialInteractionReminder& item, Vec2 offset, bool invertPointer, bool useWorldToScreenConversion,
    bool useIndicatorHighlightAnimations, RemindersPanel panel) {
    GameObject& target = item.Owner();
    // One pointer for each object, whatever the id: a second reminder on the same target is
    // dropped. This comes before the pool is asked, so no pointer is taken in vain.
    if (std::ranges::any_of(activeReminders_, [&](const auto& active) { return active.GO.Get() == &target; }))
        return;

    GameObject* layer = panel == RemindersPanel::MIDDLE ? MiddlePanel.Get() : &Owner();
    const Ref<GameObject> pointer =
        TutorialsPoolInstance::Instance()->TutorialsPool->GetObjectForType(PointerName, layer);
    pointer->SetActive(true);
    const Ref<SkeletonAnimation> hand = pointer->GetInChildren<SkeletonAnimation>();
    TutorialPointer::Play(*hand,
                          useIndicatorHighlightAnimations ? IndicatorMode::CIRCLED : IndicatorMode::NORMAL);
    // Written in both cases, because a pooled pointer may have been flipped for its last target.
    hand->GetTransform().SetLocalScale({1, invertPointer ? -1 : 1});
    TutorialPointer::PlaceAt(*pointer, target, useWorldToScreenConversion, offset);

    // Recorded before the event, so that a listener already finds the reminder active.
    activeReminders_.push_back({item.ReminderId, &target, pointer, offset, useWorldToScreenConversion});
    OnReminderShown.Raise(item.ReminderId);
}

bool TutorialInteractionRemindersManager::IsRemainderActive(const std::string& id) const {
    return std::ranges::count(activeReminders_, id, &ActiveInteractionReminderModel::Id) != 0;
}

bool TutorialInteractionRemindersManager::IsReminderScheduled(const std::string& id) const {
    return std::ranges::count(scheduledReminders_, id, &ScheduledInteractionReminderModel::Id) != 0;
}

void TutorialInteractionRemindersManager::OnLateUpdate() {
    // The list is emptied before the loop, so ids queued by a listener wait for the next update
    // instead of disturbing this one. Removals go first: a reminder that is due and also queued
    // for removal is never raised.
    for (const std::string& id : std::exchange(remindersToRemove_, {})) Remove(id);
    AttemptDueReminders();
    // Has to come before the loop below, which dereferences each target to place its pointer.
    RemoveOrphans();
    // While a lesson points somewhere itself, its hand is the only one: the others wait out of sight.
    const bool lessonPoints = TutorialStageWithHighlightWithIndicator::IsAnyPointing();
    for (const ActiveInteractionReminderModel& reminder : activeReminders_) {
        reminder.AssignedIndicator->SetActive(!lessonPoints);
        TutorialPointer::PlaceAt(*reminder.AssignedIndicator, *reminder.GO,
                                 reminder.UseWorldToScreenConversion, reminder.Offset);
    }
}

// Takes away one entry for each call, and a waiting one before one on screen. An unknown id does
// nothing and raises no event.
void TutorialInteractionRemindersManager::Remove(const std::string& reminderId) {
    const auto scheduled =
        std::ranges::find(scheduledReminders_, reminderId, &ScheduledInteractionReminderModel::Id);
    const auto active = std::ranges::find(activeReminders_, reminderId, &ActiveInteractionReminderModel::Id);
    if (scheduled != scheduledReminders_.end()) {
        scheduledReminders_.erase(scheduled);
        OnReminderRemoved.Raise(reminderId);
    } else if (active != activeReminders_.end()) {
        RemovePointer(active);
    }
}

void TutorialInteractionRemindersManager::RemovePointer(
    std::vector<ActiveInteractionReminderModel>::iterator reminder) {
    // Moved out first, since erasing invalidates the iterator while the pointer and the id are
    // still needed.
    const ActiveInteractionReminderModel removed = std::move(*reminder);
    activeReminders_.erase(reminder);
    TutorialsPoolInstance::Instance()->TutorialsPool->PoolObject(removed.AssignedIndicator);
    OnReminderRemoved.Raise(removed.Id);
}

// A lost target raises OnReminderRemoved just as a click does, so a stage that counts removals
// does not wait for it for ever.
void TutorialInteractionRemindersManager::RemoveOrphans() {
    // Searched afresh each time, since whoever hears of a removal may show another reminder.
    const auto findOrphan = [this] {
        return std::ranges::find_if(activeReminders_, &ActiveInteractionReminderModel::HasLostTarget);
    };
    for (auto orphan = findOrphan(); orphan != activeReminders_.end(); orphan = findOrphan())
        RemovePointer(orphan);
}

void TutorialInteractionRemindersManager::AttemptDueReminders() {
    const auto isDue = [](const ScheduledInteractionReminderModel& request) {
        return request.ActivationTime < Time::Now();
    };
    std::vector<ScheduledInteractionReminderModel> due;
    std::ranges::copy_if(scheduledReminders_, std::back_inserter(due), isDue);
    // Gone from the list before anything is raised, since a listener may schedule another reminder
    // and so reallocate the vector. A request that no target answers is not tried again.
    std::erase_if(scheduledReminders_, isDue);
    // The latest request goes first. If A and then B were scheduled, both are due and one object
    // answers to both, B gets the pointer and A is dropped as a duplicate.
    for (const ScheduledInteractionReminderModel& request : std::views::reverse(due)) {
        OnShowReminderAttempted.Raise(request.Id, request.UseIndicatorHighlightAnimations, request.Panel);
    }
}
