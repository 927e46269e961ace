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
#include "game/meta/tutorials/reminder_targets.h"
#include "game/meta/tutorials/tutorial_pointer.h"
#include "sdk/presentation/tutorials/tutorials_events.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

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
    Instance()->ShowReminder(Id, 0, false, RemindersPanel::TOP);
}

void TutorialInteractionRemindersManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("MiddlePanel", MiddlePanel);
    fields("Reminders", Reminders);
}

void TutorialInteractionRemindersManager::OnCreate() {
    Singleton::OnCreate();
    WhileAlive(
        TutorialsEvents::OnHighlightTutorialShown,
        [this](const std::string& /*tutorialId*/, const std::string& stage) { liftingStage_ = stage; });
}

bool TutorialInteractionRemindersManager::TryShowReminder(const std::string& reminderId, float delay,
                                                          bool useIndicatorHighlightAnimations,
                                                          RemindersPanel panel) {
    const InteractionReminderModel* reminder = FindConfigured(reminderId);
    if (reminder == nullptr || !IsLetThrough(*reminder)) return false;
    ShowReminder(reminderId, delay, useIndicatorHighlightAnimations, panel);
    return true;
}

const TutorialInteractionRemindersManager::InteractionReminderModel*
TutorialInteractionRemindersManager::FindConfigured(const std::string& id) const {
    const auto reminder = std::ranges::find(Reminders, id, &InteractionReminderModel::Id);
    return reminder != Reminders.end() ? &*reminder : nullptr;
}

bool TutorialInteractionRemindersManager::IsLetThrough(const InteractionReminderModel& reminder) const {
    const auto tutorials = PraloTutorialsManager::Instance();
    const TutorialHandler* next = tutorials ? tutorials->GetNextTutorialToComplete() : nullptr;
    if (next == nullptr) return false;
    const auto isMet = [next](const InteractionReminderModelTutorialRequirement& requirement) {
        return requirement.TutorialId == next->TutorialId &&
               next->IsStageCompleted(requirement.MinStageCompletedId + 1);
    };
    return std::ranges::any_of(reminder.TutorialRequirements, isMet);
}

std::ptrdiff_t TutorialInteractionRemindersManager::Rank(const std::string& id) const {
    const auto reminder = std::ranges::find(Reminders, id, &InteractionReminderModel::Id);
    return reminder != Reminders.end() ? std::distance(Reminders.begin(), reminder) : -1;
}

bool TutorialInteractionRemindersManager::IsLessonLifting() const {
    const auto tutorials = TutorialsManager::Instance();
    return !liftingStage_.empty() && tutorials && tutorials->StageRunning() == liftingStage_;
}

void TutorialInteractionRemindersManager::ShowReminder(const std::string& reminderId, float delay,
                                                       bool useIndicatorHighlightAnimations,
                                                       RemindersPanel panel) {
    if (delay > 0) {
        scheduledReminders_.push_back(
            {reminderId, Time::Now() + delay, useIndicatorHighlightAnimations, panel});
    } else {
        waitingReminders_.push_back({reminderId, Time::Now(), useIndicatorHighlightAnimations, panel});
        AttemptWaitingReminders();
    }
}

void TutorialInteractionRemindersManager::ShowReminderResponseReceived(
    const TutorialInteractionReminder& item, Vec2 offset, bool invertPointer, bool useWorldToScreenConversion,
    bool useIndicatorHighlightAnimations, RemindersPanel panel) {
    GameObject& target = item.Owner();
    if (std::ranges::any_of(activeReminders_, [&](const auto& active) { return active.GO.Get() == &target; }))
        return;

    GameObject* layer = panel == RemindersPanel::MIDDLE ? MiddlePanel.Get() : &Owner();
    const Ref<GameObject> pointer =
        TutorialsPoolInstance::Instance()->TutorialsPool->GetObjectForType(PointerName, layer);
    pointer->SetActive(true);
    const Ref<SkeletonAnimation> hand = pointer->GetInChildren<SkeletonAnimation>();
    TutorialPointer::Play(*hand,
                          useIndicatorHighlightAnimations ? IndicatorMode::CIRCLED : IndicatorMode::NORMAL);
    hand->GetTransform().SetLocalScale({1, invertPointer ? -1 : 1});
    TutorialPointer::PlaceAt(*pointer, target, useWorldToScreenConversion, offset);

    activeReminders_.push_back({item.ReminderId, &target, pointer, offset, useWorldToScreenConversion,
                                useIndicatorHighlightAnimations, panel});
    OnReminderShown.Raise(item.ReminderId);
}

bool TutorialInteractionRemindersManager::IsRemainderActive(const std::string& id) const {
    return std::ranges::count(activeReminders_, id, &ActiveInteractionReminderModel::Id) != 0;
}

bool TutorialInteractionRemindersManager::IsReminderScheduled(const std::string& id) const {
    return std::ranges::count(scheduledReminders_, id, &ScheduledInteractionReminderModel::Id) != 0 ||
           std::ranges::count(waitingReminders_, id, &ScheduledInteractionReminderModel::Id) != 0;
}

void TutorialInteractionRemindersManager::OnLateUpdate() {
    for (const std::string& id : std::exchange(remindersToRemove_, {})) Remove(id);
    RemoveUnasked();
    RemoveOrphans();
    AttemptDueReminders();
    AttemptWaitingReminders();
    RemoveOrphans();
    for (const ActiveInteractionReminderModel& reminder : activeReminders_) {
        TutorialPointer::PlaceAt(*reminder.AssignedIndicator, *reminder.GO,
                                 reminder.UseWorldToScreenConversion, reminder.Offset);
    }
}

void TutorialInteractionRemindersManager::Remove(const std::string& reminderId) {
    const auto scheduled =
        std::ranges::find(scheduledReminders_, reminderId, &ScheduledInteractionReminderModel::Id);
    const auto waiting =
        std::ranges::find(waitingReminders_, reminderId, &ScheduledInteractionReminderModel::Id);
    const auto active = std::ranges::find(activeReminders_, reminderId, &ActiveInteractionReminderModel::Id);
    if (scheduled != scheduledReminders_.end()) {
        scheduledReminders_.erase(scheduled);
        OnReminderRemoved.Raise(reminderId);
    } else if (waiting != waitingReminders_.end()) {
        waitingReminders_.erase(waiting);
        OnReminderRemoved.Raise(reminderId);
    } else if (active != activeReminders_.end()) {
        RemovePointer(active);
    }
}

void TutorialInteractionRemindersManager::RemovePointer(
    std::vector<ActiveInteractionReminderModel>::iterator reminder) {
    const ActiveInteractionReminderModel removed = std::move(*reminder);
    activeReminders_.erase(reminder);
    TutorialsPoolInstance::Instance()->TutorialsPool->PoolObject(removed.AssignedIndicator);
    OnReminderRemoved.Raise(removed.Id);
}

void TutorialInteractionRemindersManager::RemoveOrphans() {
    // Searched afresh each time, since whoever hears of a removal may show another reminder.
    const auto findOrphan = [this] {
        return std::ranges::find_if(activeReminders_, &ActiveInteractionReminderModel::HasLostTarget);
    };
    for (auto orphan = findOrphan(); orphan != activeReminders_.end(); orphan = findOrphan())
        RemovePointer(orphan);
}

// Once its lesson has moved on, a reminder asks for nothing, whether its hand is up or still to come.
void TutorialInteractionRemindersManager::RemoveUnasked() {
    const auto isUnasked = [this](const std::string& id) {
        const InteractionReminderModel* reminder = FindConfigured(id);
        return reminder != nullptr && !IsLetThrough(*reminder);
    };
    for (auto* requests : {&scheduledReminders_, &waitingReminders_}) {
        const auto unasked = std::ranges::partition(
            *requests,
            [&](const ScheduledInteractionReminderModel& request) { return !isUnasked(request.Id); });
        std::vector<std::string> removed;
        std::ranges::transform(unasked, std::back_inserter(removed), &ScheduledInteractionReminderModel::Id);
        requests->erase(unasked.begin(), unasked.end());
        for (const std::string& id : removed) OnReminderRemoved.Raise(id);
    }
    const auto findUnasked = [&] {
        return std::ranges::find_if(activeReminders_, isUnasked, &ActiveInteractionReminderModel::Id);
    };
    for (auto unasked = findUnasked(); unasked != activeReminders_.end(); unasked = findUnasked())
        RemovePointer(unasked);
}

void TutorialInteractionRemindersManager::AttemptDueReminders() {
    const auto isDue = [](const ScheduledInteractionReminderModel& request) {
        return request.ActivationTime < Time::Now();
    };
    std::vector<ScheduledInteractionReminderModel> due;
    std::ranges::copy_if(scheduledReminders_, std::back_inserter(due), isDue);
    std::erase_if(scheduledReminders_, isDue);
    std::ranges::copy(std::views::reverse(due), std::back_inserter(waitingReminders_));
}

void TutorialInteractionRemindersManager::AttemptWaitingReminders() {
    if (IsLessonLifting()) {
        GiveWay();
        return;
    }
    while (!waitingReminders_.empty()) {
        const auto next = std::ranges::min_element(
            waitingReminders_, {},
            [this](const ScheduledInteractionReminderModel& request) { return Rank(request.Id); });
        // More targets of the one that is up may answer it; any other waits its turn, or takes it.
        if (!activeReminders_.empty() && next->Id != activeReminders_.front().Id) {
            if (Rank(next->Id) >= Rank(activeReminders_.front().Id)) return;
            const ScheduledInteractionReminderModel request = *next;
            waitingReminders_.erase(next);
            GiveWay();
            waitingReminders_.push_back(request);
            continue;
        }
        const ScheduledInteractionReminderModel request = *next;
        waitingReminders_.erase(next);
        // A request that no target answers leaves nothing behind.
        OnShowReminderAttempted.Raise(request.Id, request.UseIndicatorHighlightAnimations, request.Panel);
    }
}

void TutorialInteractionRemindersManager::GiveWay() {
    for (const ActiveInteractionReminderModel& reminder : std::exchange(activeReminders_, {})) {
        TutorialsPoolInstance::Instance()->TutorialsPool->PoolObject(reminder.AssignedIndicator);
        if (!IsReminderScheduled(reminder.Id)) {
            waitingReminders_.push_back(
                {reminder.Id, Time::Now(), reminder.UseIndicatorHighlightAnimations, reminder.Panel});
        }
    }
}
