/*
 * Plays a box of several creatures as a chain of taps. currentIndex_ steers it: Closed before the
 * box drops in, 1 to lastIndex_ for the creature that comes next, above lastIndex_ when a tap
 * should end it, and SkipRequested for the jump to the summary. Within one opening the skeleton's
 * events set the pace, from flash to rarity colour to the creature itself, and the last of them
 * moves the index on. Running tweens are gathered as beats, so that a tap can bring them all to
 * their end before the next step begins.
 */
#include "game/meta/reveal/multiple_pibbles_lootbox_reveal_animation.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/meta/reveal/lootbox_grid_item.h"
#include "game/meta/reveal/pibble_cards.h"
#include "game/meta/reveal/reveal_entries.h"
#include "game/meta/reveal/reveal_summary.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/sprites/sprite_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {

constexpr float NewTagDelay = 0.7F;
constexpr float NewTagFadeInTime = 1;
constexpr float NewTagFadeOutTime = 0.3F;
constexpr float FanfareDelay = 0.1F;
constexpr float FanfareVolume = 2;
/// After the other texts.
constexpr float NameDelay = 1;
constexpr float NamePopTime = 0.3F;
constexpr float CardCountTime = 1;
/// The share of the release in which the creature shrinks away.
constexpr float ShrinkShare = 0.7F;
/// How long a hurried creature stays at least, so that a double tap does not lose it unseen.
constexpr float LeastLook = 0.25F;

/// A rarity that the list lacks gets the nearest that it has.
template <class T>
T ForRarity(const std::vector<T>& values, int rarity) {
    // Rarities count from 1: with three values, 0 and 1 give the first and 5 gives the third. An
    // empty list is answered first, because clamp needs its upper bound to be no less than its
    // lower.
    return values.empty() ? T{} : values[std::clamp<int>(rarity, 1, std::ssize(values)) - 1];
}

// The zero scale is where the later pop-in starts from.
void Collapse(GameObject& object) {
    object.GetTransform().SetLocalScale(0);
    object.SetActive(false);
}

}  // namespace

void MultiplePibblesLootboxRevealAnimation::Describe(Fields& fields) {
    LootboxRevealAnimation::Describe(fields);
    fields("BoxMainBackground", BoxMainBackground);
    fields("HsvModifier", HsvModifier);
    fields("Rays", Rays);
    fields("HsvValues", HsvValues);
    fields("RayColors", RayColors);
    fields("BrightFade", BrightFade);
    fields("WhiteParticle", WhiteParticle);
    fields("UnlockedParticle", UnlockedParticle);
    fields("PibbleCard", PibbleCard);
    fields("PibbleFigure", PibbleFigure);
    fields("PibbleWhiteFxImage", PibbleWhiteFxImage);
    fields("NewTagCanvasGroup", NewTagCanvasGroup);
    fields("HeaderLabel", HeaderLabel);
    fields("PibbleInfoContainer", PibbleInfoContainer);
    fields("NameLabel", NameLabel);
    fields("PibbleAmountLabelContainer", PibbleAmountLabelContainer);
    fields("AmountPulledLabel", AmountPulledLabel);
    fields("InfoContainerCanvasGroup", InfoContainerCanvasGroup);
    fields("SkillAndPraloInfoContainer", SkillAndPraloInfoContainer);
    fields("PraloValue", PraloValue);
    fields("PibbleProgressionContainer", PibbleProgressionContainer);
    fields("PibbleProgressBar", PibbleProgressBar);
    fields("PibbleProgressBarComplete", PibbleProgressBarComplete);
    fields("PullsLeftContainer", PullsLeftContainer);
    fields("PullsLeftLabel", PullsLeftLabel);
    fields("SummaryAnimation", SummaryAnimation);
    DescribeTimings(fields);
}

void MultiplePibblesLootboxRevealAnimation::DescribeTimings(Fields& fields) {
    fields("TapToContinueOnUnlockPibble", TapToContinueOnUnlockPibble);
    fields("TapToContinueOnRegularReveal", TapToContinueOnRegularReveal);
    fields("TapToContinueOnSummary", TapToContinueOnSummary);
    fields("ProgressionBarUpdateDelay", ProgressionBarUpdateDelay);
    fields("FadeInTime", FadeInTime);
    fields("FadeOutTime", FadeOutTime);
    fields("PibbleFadeOutTime", PibbleFadeOutTime);
    fields("NameTextFxTime", NameTextFxTime);
    fields("NameTextFxDelay", NameTextFxDelay);
    fields("ReleaseGridItemItemDuration", ReleaseGridItemItemDuration);
    fields("HurriedSpeed", HurriedSpeed);
}

bool MultiplePibblesLootboxRevealAnimation::CanPlay(const PraloRevealEntryModel& entry) const {
    // The exact opposite of the plain box, so each entry fits one of the two and never both.
    return !LootboxRevealAnimation::CanPlay(entry);
}

const PraloRevealPibbleEntryModel& MultiplePibblesLootboxRevealAnimation::Box() const {
    // The cast throws for any other kind of entry, so CanPlay has to be asked before the box is
    // run.
    return dynamic_cast<const PraloRevealPibbleEntryModel&>(*revealEntryModel_);
}

// The steps, from tap to tap.

void MultiplePibblesLootboxRevealAnimation::ScreenTaped() {
    // The last step's tweens are settled first, because the next step animates the same objects.
    FinishBeats();
    // The skip mark is told apart from a finished count, so that it leads to the summary whatever
    // its value.
    if (currentIndex_ > lastIndex_ && currentIndex_ != SkipRequested) return OnComplete();
    Appear();
}

void MultiplePibblesLootboxRevealAnimation::SkipButtonPressed() {
    // A skip counts only when a tap would, so it cannot cut into an opening.
    if (!readyToTap_) return;
    currentIndex_ = SkipRequested;
    ScreenTaped();
}

// During an opening the whole skeleton is hurried. Once the creature is out, its tweens are
// finished and the wait is cut to 0.25 real seconds: at a TimeScale of 2 that is 0.5 on the
// skeleton's clock. A wait that is already shorter stays as it is.
void MultiplePibblesLootboxRevealAnimation::TappedEarly() {
    LootboxRevealAnimation::TappedEarly();
    if (opening_) {
        LootboxAnimation->TimeScale = HurriedSpeed;
    } else if (secondsUntilReady_) {
        FinishBeats();
        secondsUntilReady_ = std::min(*secondsUntilReady_, LeastLook * LootboxAnimation->TimeScale);
    }
}

void MultiplePibblesLootboxRevealAnimation::Appear() {
    if (currentIndex_ == Closed) {
        DropIn();
    } else if (currentIndex_ == SkipRequested) {
        ShowSummary();
    } else if (currentIndex_ <= lastIndex_) {
        OpenForNextPibble();
    }
}

// When this returns early, the spent wait stays in place, so OnUpdate asks again on each frame
// until the creature is out.
void MultiplePibblesLootboxRevealAnimation::ReadyToTap() {
    // After a long frame the wait can be over before the skeleton has let the creature out.
    if (opening_) return;
    // A hurry lasts for one opening only.
    LootboxAnimation->TimeScale = 1;
    // Skipping is offered while creatures are left: of three, at index 3 but no longer at 4. The
    // summary sets the index past the end, so it shows no skip button either.
    SkipRevealButton->Owner().SetActive(lastIndex_ >= currentIndex_);
    LootboxRevealAnimation::ReadyToTap();
}

void MultiplePibblesLootboxRevealAnimation::DropIn() {
    pibblesPulled_ = 0;
    // Entries are counted from 1, so the last index equals their number. With no entries, 1 is
    // already past 0 and the first tap ends the box.
    lastIndex_ = Box().GetEntriesAmount();
    currentIndex_ = 1;

    HidePibble();
    Rays->SetAlpha(0);
    PullsLeftContainer->SetActive(false);
    BoxMainBackground->Owner().SetActive(true);
    PlayThenLoop("appear", "idle_01");
    ReadyToTapAfter(TapToContinueTimer);
}

void MultiplePibblesLootboxRevealAnimation::OpenForNextPibble() {
    const bool isNew = Box().GetIfIsNew(CurrentEntry());
    // Lets the skeleton's events through, and holds ReadyToTap back until the creature has
    // appeared.
    opening_ = true;
    AudioManager::Play("lootbox_open");
    // The first creature has none before it to clear away. Later ones start their opening only
    // when the release is over.
    if (currentIndex_ == 1) {
        PlayThenLoop(isNew ? "open_box" : "open_box_repeated_manager", "idle_nocover");
    } else {
        ReleaseThenOpen(isNew ? "open_box_nocover" : "open_box_repeated_manager_2");
    }
    // The wait starts now, so for later creatures it includes the release of the one before.
    ReadyToTapAfter(isNew ? TapToContinueOnUnlockPibble : TapToContinueOnRegularReveal);
}

void MultiplePibblesLootboxRevealAnimation::ReleaseThenOpen(const std::string& animation) {
    const float seconds = ReleaseGridItemItemDuration;
    WhiteParticle->Stop();
    // The item is let go from the bone so that it shrinks by the tween alone.
    GridItem->LockToBoneFollower(false);
    // The creature is gone after 0.7 of the release, while the rays and texts take the whole of
    // it: 0.7 s out of 1 s.
    GridItem->ScaleTo(0, seconds * ShrinkShare, Ease::InBack);
    Beat(Tween::Scale(PibbleInfoContainer, 0, seconds * ShrinkShare).Eased(Ease::InBack));
    Beat(Tween::Fade(Rays, 0, seconds));
    Beat(Tween::Fade(HeaderLabel, 0, seconds));
    Beat(Tween::Fade(NewTagCanvasGroup, 0, NewTagFadeOutTime));
    // The end of this fade starts the next opening, so the skeleton does not open again while the
    // old texts can still be seen.
    Beat(Tween::Fade(InfoContainerCanvasGroup, 0, seconds).OnComplete(this, [this, animation] {
        PlayThenLoop(animation, "idle_nocover");
    }));
}

void MultiplePibblesLootboxRevealAnimation::ShowSummary() {
    LootboxAnimation->Owner().SetActive(false);
    PullsLeftContainer->SetActive(false);
    WhiteParticle->Stop();
    HidePibble();

    SummaryAnimation->InitializeAnimation(&Box());
    SummaryAnimation->RunAnimation();
    AudioManager::Play("reward");
    // Past the last creature, so the next tap closes the box.
    currentIndex_ = lastIndex_ + 1;
    ReadyToTapAfter(TapToContinueOnSummary);
}

void MultiplePibblesLootboxRevealAnimation::OnComplete() {
    // Killed and not completed: completing it would run SetUpPibble for a box that is being put
    // away.
    flash_.Kill();
    FinishBeats();
    currentIndex_ = Closed;
    lastIndex_ = 0;
    opening_ = false;

    LootboxAnimation->TimeScale = 1;
    BrightFade->Owner().SetActive(false);
    BoxMainBackground->Owner().SetActive(false);
    HsvModifier->Clear();
    SummaryAnimation->ResetAnimation();
    // Comes last, because the callback inside may run this box again at once and must find it
    // closed and reset.
    LootboxRevealAnimation::OnComplete();
}

// One creature's entrance.

void MultiplePibblesLootboxRevealAnimation::AnimationEventHandler(const std::string& event) {
    // The idle loops and the drop-in may raise events too, and outside an opening they must not
    // bring out a creature.
    if (!opening_) return;
    if (event == "bg_light") {
        Flash();
    } else if (event == "bg_hue") {
        TakeRarityColor();
    } else if (event == "item_appear") {
        // The creature is shown before the index moves on, since ShowPibble still reads the
        // current entry. Clearing opening_ then lets the wait end in ReadyToTap.
        ShowPibble();
        ++currentIndex_;
        opening_ = false;
    }
}

void MultiplePibblesLootboxRevealAnimation::Flash() {
    BrightFade->SetAlpha(0);
    BrightFade->Owner().SetActive(true);
    // Kept apart from the beats, so that the colour step can finish it alone and OnComplete can
    // drop it.
    flash_ = Tween::Fade(BrightFade, 1, Paced(FadeInTime))
                 .OnComplete(this, &MultiplePibblesLootboxRevealAnimation::SetUpPibble);
}

void MultiplePibblesLootboxRevealAnimation::TakeRarityColor() {
    // The creature is set up behind the flash, which a long frame may not have let finish.
    flash_.Complete();

    // Read only after the flash is complete, so the new colour goes with a creature that is
    // already set up.
    const int rarity = PibbleRarity(Box().GetPibbleId(CurrentEntry()));
    HsvModifier->Apply(ForRarity(HsvValues, rarity));
    Rays->SetColor(ForRarity(RayColors, rarity));
    WhiteParticle->Play();
    Beat(Tween::Fade(BrightFade, 0, FadeOutTime).OnComplete(this, [this] {
        BrightFade->Owner().SetActive(false);
    }));
}

void MultiplePibblesLootboxRevealAnimation::SetUpPibble() {
    // The counter shows what is still to come: of 10 cards in lots of 4, 3 and 3, it reads 6 after
    // the first. For the last lot it is hidden.
    pibblesPulled_ += Box().GetPibbleAmountGraned(CurrentEntry());
    PullsLeftContainer->SetActive(currentIndex_ < lastIndex_);
    PullsLeftLabel->SetText(std::to_string(Box().GetTotalAmountToPull() - pibblesPulled_));

    // Clears what the creature before has left, so that the new one is filled in unseen until
    // ShowPibble.
    HidePibble();
    SetUpPortrait();
    SetUpTexts();
}

void MultiplePibblesLootboxRevealAnimation::SetUpPortrait() {
    const std::string& id = Box().GetPibbleId(CurrentEntry());
    const std::string& spriteKey = Box().GetSpriteKey(CurrentEntry());
    // The item's own label stays blank, because AmountPulledLabel gives the number.
    GridItem->InitializeLootboxItem(spriteKey, "", LootboxAnimation, 0);
    SpriteManager::ShowMapped(PibbleWhiteFxImage, spriteKey);
    SpriteManager::ShowMapped(PibbleCard, PibbleFrameKey(id));

    const Asset<SkeletonData> skeleton = PibblesManager::Instance()->GetPibbleSkeleton(id);
    // Either the icon or the skeleton shows the creature. It is set each time, since the one
    // before may have been of the other kind.
    GridItem->Icon->SetEnabled(!skeleton);
    PibbleFigure->SetData(skeleton);
    if (!skeleton) return;
    PibblesManager::SetPibbleRank(PibbleFigure.Get(), id);
    PibbleFigure->SetAnimation("happy", false);
    // A new creature adds a cheer between its first animation and the endless idle.
    if (Box().GetIfIsNew(CurrentEntry())) PibbleFigure->AddAnimation("cheer_1", false);
    PibbleFigure->AddAnimation("idle", true);
}

void MultiplePibblesLootboxRevealAnimation::SetUpTexts() {
    const std::string& id = Box().GetPibbleId(CurrentEntry());
    const bool isNew = Box().GetIfIsNew(CurrentEntry());
    const int granted = Box().GetPibbleAmountGraned(CurrentEntry());

    NameLabel->SetText(LocalizationExtension::GetLocalizedPibbleName(id));
    // A single card needs no "x1".
    PibbleAmountLabelContainer->SetActive(granted > 1);
    AmountPulledLabel->SetText(fmt::format("x{}", granted));

    // One of the two is shown: a new creature tells what it brings, and a known one how its cards
    // add up.
    SkillAndPraloInfoContainer->SetActive(isNew);
    PibbleProgressionContainer->SetActive(!isNew);
    if (isNew) {
        PraloValue->SetText(BaseStationRunBy(id)
                                ? Localization::Get("ManagerBonus_RunsBase")
                                : Localization::Format("ManagerBonus_Bonus", PibbleBonusText(id)));
    }
}

void MultiplePibblesLootboxRevealAnimation::ShowPibble() {
    // Done as the creature comes into view, so those passed over by a skip are not marked here.
    PraloPlayerManager::Instance()->SetPibbleRevealValue(Box().GetPibbleId(CurrentEntry()), false);

    GridItem->Show();
    PibbleCard->Owner().SetActive(true);
    // The white shape starts opaque over the creature and fades to uncover it.
    PibbleWhiteFxImage->SetAlpha(1);
    Beat(Tween::Fade(PibbleWhiteFxImage, 0, PibbleFadeOutTime));

    FadeAndPopIn(Tween::Fade(InfoContainerCanvasGroup, 1, Paced(NameTextFxTime)), InfoContainerCanvasGroup);
    PibbleInfoContainer->SetActive(true);
    // The name waits a further second after the other texts have begun, both divided by the
    // current speed.
    Beat(Tween::Scale(PibbleInfoContainer, 1, NamePopTime)
             .Eased(Ease::OutBack)
             .Delay(Paced(NameTextFxDelay + NameDelay)));

    if (Box().GetIfIsNew(CurrentEntry())) {
        CelebrateNewPibble();
    } else {
        CountCards();
    }
}

void MultiplePibblesLootboxRevealAnimation::CelebrateNewPibble() {
    NewTagCanvasGroup->Owner().SetActive(true);
    Beat(Tween::Fade(NewTagCanvasGroup, 1, Paced(NewTagFadeInTime)).Delay(Paced(NewTagDelay)));
    FadeAndPopIn(Tween::Fade(HeaderLabel, 1, Paced(NameTextFxTime)), HeaderLabel);
    UnlockedParticle->Play();
    CallAfter(Seconds(FanfareDelay), [] { AudioManager::PlayCustomVolume("manager_unlock", FanfareVolume); });
}

void MultiplePibblesLootboxRevealAnimation::CountCards() {
    // The cards were granted before the box was shown.
    const PibbleCards cards = PibbleCards::Of(Box().GetPibbleId(CurrentEntry()));
    // With 12 owned and 5 just granted, the bar counts from 7 to 12. It never starts below 0, even
    // if fewer are owned than were granted.
    const int before = std::max(cards.Owned - Box().GetPibbleAmountGraned(CurrentEntry()), 0);
    ShowCards(before, cards.Needed);

    // The number needed is captured by copy, because the count goes on after this method has
    // returned.
    const auto show = [this, needed = cards.Needed](double owned) { ShowCards(owned, needed); };
    Beat(Tween::Count(this, before, cards.Owned, Paced(CardCountTime), show)
             .Eased(Ease::Linear)
             .Delay(Paced(ProgressionBarUpdateDelay)));
}

void MultiplePibblesLootboxRevealAnimation::ShowCards(double owned, int needed) const {
    PibbleProgressBar->UpdateValues(owned, needed);
    // The bar moves smoothly, but the label cuts to whole cards: 7.8 reads as 7.
    PibbleProgressBar->SetLabelValue(PibbleCards{static_cast<int>(owned), needed}.Text());
    PibbleProgressBarComplete->SetActive(owned >= needed);
}

// Alphas and scales go back to zero as well as the objects being switched off, because the
// entrance tweens give only their end values and start from what they find here.
void MultiplePibblesLootboxRevealAnimation::HidePibble() const {
    GridItem->Hide();
    PibbleCard->Owner().SetActive(false);
    PibbleWhiteFxImage->SetAlpha(0);
    NewTagCanvasGroup->SetAlpha(0);
    NewTagCanvasGroup->Owner().SetActive(false);
    InfoContainerCanvasGroup->SetAlpha(0);
    HeaderLabel->SetAlpha(0);
    Collapse(InfoContainerCanvasGroup->Owner());
    Collapse(HeaderLabel->Owner());
    Collapse(*PibbleInfoContainer);
}

// At a TimeScale of 2, one second becomes half a second. The speed is read when a tween is made,
// so a later hurry does not shorten those already running.
float MultiplePibblesLootboxRevealAnimation::Paced(float seconds) const {
    return seconds / LootboxAnimation->TimeScale;
}

void MultiplePibblesLootboxRevealAnimation::FinishBeats() {
    // The list is emptied before the walk, so a completion that adds a new beat does not disturb
    // the loop, and that beat is kept for the next call.
    for (const Tween& beat : std::exchange(beats_, {})) beat.Complete();
}

void MultiplePibblesLootboxRevealAnimation::FadeAndPopIn(Tween fade, TransformOf target) {
    const float delay = Paced(NameTextFxDelay);
    // The target was switched off when it was collapsed, so it is switched on before its fade and
    // growth, which share one delay and one length.
    target.Target->Owner().SetActive(true);
    Beat(fade.Delay(delay));
    Beat(Tween::Scale(target, 1, Paced(NameTextFxTime)).Eased(Ease::OutBack).Delay(delay));
}
