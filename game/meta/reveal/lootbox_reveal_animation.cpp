/*
 * Shows one reward and holds it until a tap that counts. RunAniamtion stores the entry and its
 * callback, subscribes and calls Appear, which starts a wait that OnUpdate counts down to
 * ReadyToTap. From then on a tap goes to ScreenTaped and so to OnComplete, which undoes the
 * subscriptions, hides everything and only then calls back. The steps are virtual, so a subclass
 * can stretch one entry over several taps.
 */
#include "game/meta/reveal/lootbox_reveal_animation.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/meta/reveal/lootbox_grid_item.h"
#include "game/meta/reveal/reveal_entries.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace {

constexpr float TapTextFadeTime = 0.4F;
constexpr Vec2 NudgeSquash{0.1F, -0.1F};
constexpr float NudgeTime = 0.18F;

}  // namespace

void LootboxRevealAnimation::Describe(Fields& fields) {
    fields("LootboxAnimation", LootboxAnimation);
    fields("TapButton", TapButton);
    fields("SkipRevealButton", SkipRevealButton);
    fields("GridItem", GridItem);
    fields("TapToContinueTimer", TapToContinueTimer);
    fields("TapToContinue", TapToContinue);
}

bool LootboxRevealAnimation::CanPlay(const PraloRevealEntryModel& entry) const {
    return dynamic_cast<const PraloRevealPibbleEntryModel*>(&entry) == nullptr;
}

void LootboxRevealAnimation::RunAniamtion(std::shared_ptr<const PraloRevealEntryModel> revealEntry,
                                          std::function<void()> onComplete) {
    revealEntryModel_ = std::move(revealEntry);
    onComplete_ = std::move(onComplete);

    Owner().SetActive(true);
    LootboxAnimation->Owner().SetActive(true);
    // The flag is read at each tap, so one subscription serves both kinds.
    WhileAlive(TapButton->OnClick, [this] { readyToTap_ ? ScreenTaped() : TappedEarly(); });
    WhileAlive(LootboxAnimation->OnEvent, &LootboxRevealAnimation::AnimationEventHandler);
    Appear();
}

void LootboxRevealAnimation::Abandon() {
    // With the callback dropped first, the usual clean-up runs and has nobody to tell.
    onComplete_ = {};
    OnComplete();
}

void LootboxRevealAnimation::Appear() {
    const PraloRevealEntryModel& entry = *revealEntryModel_;
    GridItem->InitializeLootboxItem(entry.SpriteKey(), entry.LocalizedText(), LootboxAnimation,
                                    entry.LocalizationOffsetY());
    GridItem->SetFlyingResourceKey(entry.FlyingResourceKey());
    GridItem->Show();

    AudioManager::Play("potion");
    PlayThenLoop("appear", "idle");
    ReadyToTapAfter(TapToContinueTimer);
}

void LootboxRevealAnimation::PlayThenLoop(const std::string& animation, const std::string& loop) const {
    LootboxAnimation->SetAnimation(animation, false);
    LootboxAnimation->AddAnimation(loop, true);
}

void LootboxRevealAnimation::RefuseTaps() {
    readyToTap_ = false;
    secondsUntilReady_.reset();
    SkipRevealButton->Owner().SetActive(false);
    // The fade is stopped before the text is cleared, or it would go on and bring the text back.
    tapToContinueTween_.Kill();
    TapToContinue->SetAlpha(0);
}

void LootboxRevealAnimation::ReadyToTapAfter(float seconds) {
    // This also drops any earlier wait, so the new one has to be set after it.
    RefuseTaps();
    secondsUntilReady_ = seconds;
}

void LootboxRevealAnimation::OnUpdate() {
    if (!secondsUntilReady_) return;
    *secondsUntilReady_ -= Time::Delta() * LootboxAnimation->TimeScale;
    if (*secondsUntilReady_ <= 0) ReadyToTap();
}

void LootboxRevealAnimation::ReadyToTap() {
    // Without this reset OnUpdate would come back here on every frame and start the fade again.
    secondsUntilReady_.reset();
    readyToTap_ = true;
    tapToContinueTween_ = Tween::Fade(TapToContinue, 1, TapTextFadeTime);
}

void LootboxRevealAnimation::TappedEarly() {
    // The last punch is brought to its end first, so that quick taps do not start from a
    // half-squashed scale.
    nudge_.Complete();
    nudge_ = Tween::PunchScale(LootboxAnimation, NudgeSquash, NudgeTime);
}

void LootboxRevealAnimation::ScreenTaped() {
    // The reward flies from the item's place on screen, so this comes before OnComplete hides the
    // item.
    GridItem->ShowParticles();
    OnComplete();
}

void LootboxRevealAnimation::OnComplete() {
    RefuseTaps();
    // The next run subscribes again. A subscription left over from this one would handle each tap
    // twice.
    TapButton->OnClick.Unsubscribe(this);
    LootboxAnimation->OnEvent.Unsubscribe(this);
    GridItem->Hide();
    Owner().SetActive(false);

    // It may well run this same box again.
    if (const auto onComplete = std::exchange(onComplete_, {})) onComplete();
}
