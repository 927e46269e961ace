// The plain box: it comes up with one reward, waits for a tap, and sends the reward flying. It is part of
// the reveal panel and plays entry after entry; between them it shows nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class SkeletonAnimation;
class Text;
}  // namespace Engine
class LootboxGridItem;
class PraloRevealEntryModel;

class LootboxRevealAnimation : public Component {
public:
    Ref<SkeletonAnimation> LootboxAnimation;
    /// Covers the screen.
    Ref<Button> TapButton;
    Ref<Button> SkipRevealButton;
    Ref<LootboxGridItem> GridItem;
    /// Seconds before a tap goes on.
    float TapToContinueTimer = 0.5F;
    Ref<Text> TapToContinue;

    void Describe(Fields& fields) override;

    virtual bool CanPlay(const PraloRevealEntryModel& entry) const;
    /// May be called before the panel is active. `onComplete` runs when the entry has been tapped away.
    void RunAniamtion(std::shared_ptr<const PraloRevealEntryModel> revealEntry,
                      std::function<void()> onComplete);
    /// Clears the screen without a word to whoever ran it.
    void Abandon();
    virtual void SkipButtonPressed() {}

protected:
    /// A tap that goes on: only between ReadyToTap and the next step.
    virtual void ScreenTaped();
    /// Any other tap.
    virtual void TappedEarly();
    virtual void Appear();
    virtual void ReadyToTap();
    virtual void AnimationEventHandler(const std::string& /*event*/) {}
    virtual void OnComplete();

    /// The wait runs on the skeleton's clock, so hurrying the box shortens it.
    void OnUpdate() override;
    /// Taps stop counting until then.
    void ReadyToTapAfter(float seconds);
    void PlayThenLoop(const std::string& animation, const std::string& loop) const;

    std::shared_ptr<const PraloRevealEntryModel> revealEntryModel_;
    bool readyToTap_ = false;
    std::optional<float> secondsUntilReady_;

private:
    void RefuseTaps();

    std::function<void()> onComplete_;
    Tween tapToContinueTween_;
    Tween nudge_;
};
