// The box of creatures: it opens once for each, on a tap, and can be skipped to a summary. The skeleton's
// events time the flash and the creature's entrance. A tap that comes before the step is over skips
// nothing: it only makes the step play faster.
#pragma once

#include <limits>
#include <vector>

#include "game/meta/reveal/hsv_filter.h"
#include "game/meta/reveal/lootbox_reveal_animation.h"

namespace Engine {
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace Engine
namespace TalwickSdk {
class ProgressBar;
}
class PraloRevealPibbleEntryModel;
class RevealSummaryAnimation;

class MultiplePibblesLootboxRevealAnimation : public LootboxRevealAnimation {
public:
    Ref<Image> BoxMainBackground;
    Ref<HsvFilter> HsvModifier;
    Ref<Image> Rays;
    /// For the background and for the rays: one for each rarity, from 1.
    std::vector<HsvValue> HsvValues;
    std::vector<Color> RayColors;
    Ref<Image> BrightFade;
    Ref<ParticleSystem> WhiteParticle;
    Ref<ParticleSystem> UnlockedParticle;

    /// These go with the grid item. The figure stands in for its icon when the creature has a skeleton.
    Ref<Image> PibbleCard;
    Ref<SkeletonAnimation> PibbleFigure;
    Ref<Image> PibbleWhiteFxImage;
    Ref<CanvasGroup> NewTagCanvasGroup;

    Ref<Text> HeaderLabel;
    /// The name and the amount.
    Ref<GameObject> PibbleInfoContainer;
    Ref<Text> NameLabel;
    Ref<GameObject> PibbleAmountLabelContainer;
    Ref<Text> AmountPulledLabel;

    /// Holds the bonus of a new creature and the cards of a known one.
    Ref<CanvasGroup> InfoContainerCanvasGroup;
    Ref<GameObject> SkillAndPraloInfoContainer;
    Ref<Text> PraloValue;
    Ref<GameObject> PibbleProgressionContainer;
    Ref<ProgressBar> PibbleProgressBar;
    Ref<GameObject> PibbleProgressBarComplete;

    Ref<GameObject> PullsLeftContainer;
    Ref<Text> PullsLeftLabel;
    Ref<RevealSummaryAnimation> SummaryAnimation;

    /// Seconds.
    float TapToContinueOnUnlockPibble = 4;
    float TapToContinueOnRegularReveal = 2;
    float TapToContinueOnSummary = 0.55F;
    float ProgressionBarUpdateDelay = 1;
    float FadeInTime = 0.1F;
    float FadeOutTime = 0.3F;
    float PibbleFadeOutTime = 0.2F;
    float NameTextFxTime = 0.5F;
    float NameTextFxDelay = 0.4F;
    float ReleaseGridItemItemDuration = 0.3F;

    /// How much faster an opening plays after an early tap.
    float HurriedSpeed = 3;

    void Describe(Fields& fields) override;

    bool CanPlay(const PraloRevealEntryModel& entry) const override;
    void SkipButtonPressed() override;

protected:
    void ScreenTaped() override;
    void TappedEarly() override;
    void Appear() override;
    void ReadyToTap() override;
    void AnimationEventHandler(const std::string& event) override;
    void OnComplete() override;

private:
    static constexpr int Closed = 0;
    static constexpr int SkipRequested = std::numeric_limits<int>::max();

    void DescribeTimings(Fields& fields);
    const PraloRevealPibbleEntryModel& Box() const;
    int CurrentEntry() const { return currentIndex_ - 1; }

    void DropIn();
    void OpenForNextPibble();
    void ReleaseThenOpen(const std::string& animation);
    void ShowSummary();

    void Flash();
    void TakeRarityColor();
    void SetUpPibble();
    void SetUpPortrait();
    void SetUpTexts();
    void ShowPibble();
    void CelebrateNewPibble();
    void CountCards();
    void ShowCards(double owned, int needed) const;
    void HidePibble() const;

    /// Seconds at the step's present speed.
    float Paced(float seconds) const;
    /// Keeps a tween of this step, so that it can be finished early.
    void Beat(const Tween& tween) { beats_.push_back(tween); }
    void FinishBeats();
    void FadeAndPopIn(Tween fade, TransformOf target);

    /// Closed; k while the k-th creature is the next to come out; past the last; or SkipRequested.
    int currentIndex_ = Closed;
    int lastIndex_ = 0;
    int pibblesPulled_ = 0;
    /// From the tap until the creature comes out.
    bool opening_ = false;
    Tween flash_;
    std::vector<Tween> beats_;
};
