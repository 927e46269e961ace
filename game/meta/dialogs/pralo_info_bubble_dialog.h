// The game's info bubble: always upright and on the screen, and its caller may say how long it stays. A
// bubble that stands beside its tail rather than above it turns toward the middle of the screen, where the
// floor has room, and away from the edge where the card it speaks of stands.
#pragma once

#include <optional>

#include "game/prelude.h"
#include "sdk/presentation/attention/info_bubbles.h"

class PraloInfoBubbleDialog : public InfoBubbleDialog {
public:
    /// Slides sideways, away from the tail, where it would leave the screen. May be empty.
    Ref<RectTransform> Body;
    /// With `Beside`, mirrored together with the body. May be empty.
    Ref<RectTransform> Tail;
    /// Authored to the right of its tail, with the caller's offset pointing right; both are mirrored when the
    /// tail is right of the screen's middle.
    bool Beside = false;
    /// Keeps the body inside the parent's rectangle too, so that in a panel it stays on the panel, its tail
    /// still pointing where the caller's offset says.
    bool WithinParent = false;

    void Describe(Fields& fields) override;

    void TriggerNotification(const InfoBubbleModel& bubbleModel, Vec2 offset,
                             const std::string& textToShow) override;
    /// An `overrideDuration` of 0 or less means StayDuration.
    void TriggerNotification(const InfoBubbleModel& bubbleModel, Vec2 offset, const std::string& textToShow,
                             float overrideDuration);

protected:
    float SecondsToStay() const override { return overrideDuration_ > 0 ? overrideDuration_ : StayDuration; }

private:
    void KeepOnScreen() const;
    bool FacesLeft() const;
    void Face(bool left);

    /// How the body and the tail were authored, facing right; taken at the first showing.
    struct Facing {
        float BodyX = 0;
        float TailX = 0;
        float TailRotation = 0;
        Vec2 TailScale{1, 1};
    };

    float overrideDuration_ = -1;
    std::optional<Facing> authored_;
};
