// Hands that point at what the player could tap, without holding the game up. A reminder is asked for by id,
// and every target with that id gets a hand of its own. The manager lives with the game's scene, borrows the
// hands from the tutorials' pool, and saves nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

class TutorialInteractionReminder;

/// TOP is above the bars; MIDDLE is under them, for what stands on the floor.
enum class RemindersPanel { TOP, MIDDLE };

class TutorialInteractionRemindersManager : public Singleton<TutorialInteractionRemindersManager> {
public:
    static constexpr const char* PointerName = "TutorialInteractionPointer";

    struct InteractionReminderModelTutorialRequirement {
        /// Must be the next tutorial to complete.
        std::string TutorialId;
        /// The index of a stage that must be done; -1 for none.
        int MinStageCompletedId = -1;

        void Describe(Fields& fields);
    };

    struct InteractionReminderModel {
        std::string Id;
        /// One must be met.
        std::vector<InteractionReminderModelTutorialRequirement> TutorialRequirements;

        void Describe(Fields& fields);
        void TryReminder() const;
    };

    /// The id, whether the hand is to draw a circle, and the layer.
    static inline Event<std::string, bool, RemindersPanel> OnShowReminderAttempted;
    static inline Event<std::string> OnReminderShown;
    /// Also for a request that was still waiting.
    static inline Event<std::string> OnReminderRemoved;

    /// The hands of TOP go under the manager's own object.
    Ref<GameObject> MiddlePanel;
    /// What TryShowReminder lets through.
    std::vector<InteractionReminderModel> Reminders;

    void Describe(Fields& fields) override;

    /// The delay of both is in game time. Whether the gate let it through.
    bool TryShowReminder(const std::string& reminderId, float delay, bool useIndicatorHighlightAnimations,
                         RemindersPanel panel);
    void ShowReminder(const std::string& reminderId, float delay, bool useIndicatorHighlightAnimations,
                      RemindersPanel panel);
    /// A target's answer. An object has one hand at most, and loses it when it is deactivated or destroyed.
    void ShowReminderResponseReceived(const TutorialInteractionReminder& item, Vec2 offset,
                                      bool invertPointer, bool useWorldToScreenConversion,
                                      bool useIndicatorHighlightAnimations, RemindersPanel panel);
    /// Whether a hand is on the screen for it.
    bool IsRemainderActive(const std::string& id) const;
    /// Whether a request for it is waiting for its time.
    bool IsReminderScheduled(const std::string& id) const;
    /// At the end of the frame, takes one waiting request away, or else one hand.
    void TryRemoveReminder(const std::string& reminderId) { remindersToRemove_.push_back(reminderId); }

protected:
    void OnLateUpdate() override;
    /// After the targets, which follow the camera.
    int UpdateOrder() const override { return 200; }

private:
    struct ScheduledInteractionReminderModel {
        std::string Id;
        double ActivationTime = 0;
        bool UseIndicatorHighlightAnimations = false;
        RemindersPanel Panel = RemindersPanel::TOP;
    };

    struct ActiveInteractionReminderModel {
        std::string Id;
        Ref<GameObject> GO;
        Ref<GameObject> AssignedIndicator;
        Vec2 Offset;
        bool UseWorldToScreenConversion = false;

        bool HasLostTarget() const { return !GO || !GO->ActiveInHierarchy(); }
    };

    void Remove(const std::string& reminderId);
    void RemovePointer(std::vector<ActiveInteractionReminderModel>::iterator reminder);
    void RemoveOrphans();
    void AttemptDueReminders();

    std::vector<ActiveInteractionReminderModel> activeReminders_;
    std::vector<ScheduledInteractionReminderModel> scheduledReminders_;
    std::vector<std::string> remindersToRemove_;
};
