// What a reminder points at, and the buttons that take it away. A target only answers while it is enabled.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/meta/tutorials/reminders_manager.h"
#include "game/prelude.h"

class PraloGeneratorGridItem;
class PraloGeneratorSlotGridItem;

class TutorialInteractionReminder : public Component {
public:
    std::string ReminderId;
    /// In units of the interface.
    Vec2 Offset;
    /// The hand comes from above.
    bool InvertPointer = false;
    /// For a target in the world.
    bool UseWorldToScreenConversion = false;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

    virtual void OnShowReminderAttempted(const std::string& reminderId, bool useIndicatorHighlightAnimations,
                                         RemindersPanel panel);
    /// If the id is its own.
    void Answer(const std::string& reminderId, bool inWorld, bool useIndicatorHighlightAnimations,
                RemindersPanel panel) const;
};

/// In the row of one station.
class TutorialInteractionReminderGeneratorGridItem : public TutorialInteractionReminder {
public:
    Ref<PraloGeneratorGridItem> GeneratorGridItem;
    std::string GeneratorName;

    void Describe(Fields& fields) override;

protected:
    void OnShowReminderAttempted(const std::string& reminderId, bool useIndicatorHighlightAnimations,
                                 RemindersPanel panel) override;
};

/// In the overlay of one slot.
class TutorialInteractionReminderGeneratorSlotGridItem : public TutorialInteractionReminder {
public:
    Ref<PraloGeneratorSlotGridItem> SlotGridItem;
    std::string GeneratorName;
    int SlotIndex = 0;

    void Describe(Fields& fields) override;

protected:
    void OnShowReminderAttempted(const std::string& reminderId, bool useIndicatorHighlightAnimations,
                                 RemindersPanel panel) override;
};

/// On an object with a Button.
class TutorialRemoveInteractionReminderOnClick : public Component {
public:
    std::string ReminderId;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    virtual void OnClick();
};

/// In the row of one station.
class TutorialRemoveInteractionReminderOnClickGridItem : public TutorialRemoveInteractionReminderOnClick {
public:
    Ref<PraloGeneratorGridItem> GeneratorGridItem;
    std::string GeneratorName;

    void Describe(Fields& fields) override;

protected:
    void OnClick() override;
};
