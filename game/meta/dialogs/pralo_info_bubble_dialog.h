// The game's info bubble: always upright and on the screen, and its caller may say how long it stays.
#pragma once

#include "game/prelude.h"
#include "sdk/presentation/attention/info_bubbles.h"

class PraloInfoBubbleDialog : public InfoBubbleDialog {
public:
    /// Slides sideways, away from the tail, where it would leave the screen. May be empty.
    Ref<RectTransform> Body;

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

    float overrideDuration_ = -1;
};
