/*
 * Drives the storytelling of the house piece by piece: sequences of emotes, reveals and dialog
 * lines, the narrator on its own, and the way both give way to open dialogs. The fixture builds
 * segments by hand, so a test can play sequences that the config does not hold. Two results are
 * watched: finished_ lists the sequences that ended, and callbacks_ counts direct callbacks, where
 * one too many is as wrong as none. The exact waits matter, since many checks look at a moment
 * just before or just after something ends. The last test lays out the real texts instead of
 * playing anything.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/ui/text.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "game/meta/narrator/narrator_dialog.h"
#include "game/meta/renovation/meta_emotes.h"
#include "game/meta/reveal/reward_utils.h"
#include "house_fixture.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/panels/panels_events.h"

namespace {

using testing::ElementsAre;

// Stands in the house at level 6 from the constructor on, so each test can start a sequence at
// once. The static helpers build one segment or line each. Narrate and the tests themselves count
// callbacks into callbacks_, which starts at zero for every test because the fixture is made anew.
class SequenceTest : public HouseTest {
protected:
    SequenceTest() { Enter(6); }

    static std::shared_ptr<MetaAnimationSequenceSegmentModel> Feels(const std::string& character,
                                                                    Emote emote) {
        auto segment = std::make_shared<MetaAnimationSequenceSegmentCharacterModel>();
        segment->Character = character;
        segment->Emote = emote;
        return segment;
    }

    static std::shared_ptr<MetaAnimationSequenceSegmentModel> Reveals(const std::string& id) {
        auto segment = std::make_shared<MetaAnimationSequenceSegmentSceneModel>();
        segment->Id = id;
        return segment;
    }

    static std::shared_ptr<MetaAnimationSequenceSegmentModel> Says(const std::string& text) {
        auto segment = std::make_shared<MetaAnimationSequenceSegmentDialogModel>();
        segment->Narrator = "Fumbo";
        segment->Loc = text;
        // Fumbo enters with the line and nothing here sends him off again.
        segment->Action = NarratorAction::ENTER;
        return segment;
    }

    /// An unknown key shows as itself.
    static NarratorConfig Line(const std::string& text, NarratorAction action = NarratorAction::ENTER,
                               bool follows = false) {
        return {
            .NarratorName = "Fumbo", .LocalizationKey = text, .Action = action, .DontRequireTap = follows};
    }

    // A requiresClick of true makes the last line wait for a tap before the callback comes.
    void Narrate(const std::vector<NarratorConfig>& lines, bool requiresClick) {
        NarratorDialog::Instance()->InitializeNarrators(lines, requiresClick, [this] { ++callbacks_; });
    }

    void TapOn() {
        game_.Tap("Narrator/Continue");
        game_.Wait(0.5);
    }

    int callbacks_ = 0;
};

TEST_F(SequenceTest, AllTheEmotesInARowShareOneBubbleAndReachTheEnd) {
    MetaSequence emotes;
    // Relies on BOOK being the last emote and on the values running from zero without gaps.
    for (int i = 0; i <= static_cast<int>(Emote::BOOK); ++i) emotes.push_back(Feels("Drubbelo", Emote(i)));
    Story().ExecuteSequence("Emotes", emotes);

    // Each takes two seconds and a quarter.
    game_.Wait(44);
    // Near the end there is still a single bubble, so it was used again rather than added for each
    // emote. Twenty emotes at 2.25 seconds take 45, which lies between this check at 44 and the
    // next at 47.
    EXPECT_EQ(MetaEmotesManager::Instance()->Owner().ChildCount(), 1);
    EXPECT_EQ(MetaScene::Instance()->TryGetPibbleSkeleton("Drubbelo")->AnimationName(), "idle");
    EXPECT_TRUE(finished_.empty());
    game_.Wait(3);
    EXPECT_THAT(finished_, ElementsAre("Emotes"));
    ExpectCameraAndTabsFree();
}

TEST_F(SequenceTest, ABubbleThatIsHiddenTwiceCallsBackOnce) {
    MetaEmotesManager::Instance()->ShowEmote("Fumbo", Emote::LOL, {}, [this] { ++callbacks_; });
    auto* bubble = MetaEmotesManager::Instance()->Owner().GetInChildren<MetaEmoteBubble>();
    game_.Wait(1);
    // Hides the bubble in two ways, first by its own Hide and then by switching its object off in
    // the middle of that. Together they may report the end just once.
    bubble->Hide();
    bubble->Owner().SetActive(false);
    game_.Wait(3);
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(SequenceTest, WhatTheHouseLacksIsSkipped) {
    // A null segment, an unknown character, an empty id and an unknown id must each be passed
    // over. No time passes before the check, so both sequences have to end within the call, and in
    // the order they were started.
    Story().ExecuteSequence("Gaps", {nullptr, Feels("Nobody", Emote::SAD), Reveals(""), Reveals("moat")});
    Story().ExecuteSequence("Empty", {});
    EXPECT_THAT(finished_, ElementsAre("Gaps", "Empty"));
    EXPECT_TRUE(game_.Logged("Id 'moat' not found!"));
    ExpectCameraAndTabsFree();
}

TEST_F(SequenceTest, ARevealCallsBackOnceWhenItsLastSpriteIsDone) {
    MetaScene::Instance()->RevealAssets(
        "facade", [this] { callbacks_ += IsRevealed("facade") ? 1 : 100; }, false);
    game_.Wait(1);
    EXPECT_EQ(callbacks_, 0);
    game_.Wait(1);
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(SequenceTest, ASequenceBringsTheWholeHouseBackIntoView) {
    // Zooms in and drags the view away first. The ASSERT makes sure that this worked, as otherwise
    // the camera would already be where the sequence should bring it.
    game_.Wheel({270, 200}, 10);
    game_.Drag({400, 300}, {100, 500});
    const Camera& camera = *MainCamera::Instance()->Camera;
    ASSERT_LT(camera.Size, 6);
    Story().ExecuteSequence("Look", {Feels("Fumbo", Emote::FIND)});
    game_.Wait(1);
    EXPECT_EQ(camera.Size, 7.5F);
    EXPECT_EQ(camera.GetTransform().Position(), Vec2(500, 0));
}

TEST_F(SequenceTest, TheStoryWaitsUntilTheDialogsThePlayerOpenedAreClosed) {
    game_.Tap("Settings");
    game_.Wait(0.5);
    // The emote may play behind the settings, but the line after it has to wait.
    Story().ExecuteSequence("Chat", {Feels("Fumbo", Emote::SMILE_1), Says("hello")});
    game_.Wait(5);
    EXPECT_FALSE(Drive::SeesText("hello"));
    // Help opens on top of the settings, so the first Back closes just the upper of two dialogs,
    // and the story must wait for the second.
    game_.Tap("Help");
    game_.Wait(1);
    game_.Press(Engine::Key::Back);
    game_.Wait(1);
    EXPECT_FALSE(Drive::SeesText("hello")) << "the settings are still open";
    EXPECT_TRUE(finished_.empty());
    game_.Press(Engine::Key::Back);
    game_.Wait(3);
    EXPECT_TRUE(Drive::SeesText("hello"));
}

TEST_F(SequenceTest, TheStoryWaitsUntilTheRewardShownOverADialogHasBeenSeen) {
    // As a welcome-back's collect does: the reward comes up over the dialog, which then closes.
    game_.Tap("Settings");
    game_.Wait(0.5);
    Story().ExecuteSequence("Chat", {Says("hello")});
    TransactionResultModel reward;
    reward.CustomResult[ResourceManager::POINTS] = 500.0;
    RewardUtils::ShowRevealPanel(reward, {}, PanelBehavior::RemoveFromStack);
    game_.Wait(1);
    // Back takes away the settings under the reward, while the reward itself stays.
    PanelsEvents::Back();
    game_.Wait(3);
    // The panel manager reports nothing open although the reward is still up, so asking it alone
    // would let the story start too early.
    EXPECT_FALSE(PanelManagerInstance::Instance()->IsSomethingShowing());
    EXPECT_FALSE(Drive::SeesText("hello")) << "the reward is still open";

    game_.Tap(Vec2{270, 480});
    game_.Wait(2);
    EXPECT_TRUE(Drive::FindNamed("RevealPanel").empty());
    EXPECT_TRUE(Drive::SeesText("hello"));
}

TEST_F(SequenceTest, TheStoryEndsOnceTheDialogOpenedInItsLastMomentIsClosed) {
    Story().ExecuteSequence("Smile", {Feels("Fumbo", Emote::SMILE_1)});
    // The emote lasts 2.25 seconds, so the settings open while it still shows. By 4.5 seconds it
    // is over, yet the sequence must go on counting as playing until the dialog is closed.
    game_.Wait(1.5);
    game_.Tap("Settings");
    game_.Wait(3);
    EXPECT_TRUE(finished_.empty());
    EXPECT_TRUE(Story().IsPlayingSequence());
    game_.Press(Engine::Key::Back);
    game_.Wait(1);
    EXPECT_THAT(finished_, ElementsAre("Smile"));
    ExpectCameraAndTabsFree();
}

TEST_F(SequenceTest, TheNarratorCallsBackOnceHoweverOftenThePlayerTaps) {
    Narrate({Line("first"), Line("second"), Line("third", NarratorAction::NONE, true)}, true);
    // Comes before the entrance is done and must be ignored, or the first line would be gone by
    // the next check.
    NarratorDialog::Instance()->Next();
    game_.Wait(0.5);
    EXPECT_TRUE(Drive::SeesText("first")) << "a tap during the entrance skips nothing";
    // One tap leads from the first line past the second to the third, because the third follows by
    // itself.
    TapOn();
    EXPECT_TRUE(Drive::SeesText("third"));
    EXPECT_EQ(callbacks_, 0);
    // The third is the last line and still needs its own tap. The Next after it finds the
    // conversation over and must not call back a second time.
    TapOn();
    NarratorDialog::Instance()->Next();
    EXPECT_EQ(callbacks_, 1);
    EXPECT_FALSE(Drive::CanTap("Narrator/Continue"));
}

TEST_F(SequenceTest, AConversationMayBeginWhileTheLastOneIsLeaving) {
    Narrate({Line("first"), Line("", NarratorAction::EXIT)}, false);
    game_.Wait(0.5);
    game_.Tap("Narrator/Continue");
    // Starts while Fumbo is still leaving. The first conversation is dropped without its callback,
    // and the second is waiting for a tap, so the count stays at 0.
    Narrate({Line("second")}, true);
    game_.Wait(1);
    EXPECT_TRUE(Drive::SeesText("second"));
    EXPECT_EQ(callbacks_, 0);
}

TEST_F(SequenceTest, AnUnknownNarratorEndsTheConversation) {
    // The conversation ends at the first line and calls back within the call, so that whoever
    // waits for it is not left hanging.
    Narrate({{.NarratorName = "Nobody"}, Line("never")}, true);
    game_.ExpectError("Fail trying to get the narrator");
    EXPECT_EQ(callbacks_, 1);
}

// A line too long for its card is cut, so the words of each language must be chosen to fit. Fumbo's card,
// with his picture beside the line, is the narrower; the lessons show it at the top or the bottom.
TEST_F(SequenceTest, EveryLineOfTheLessonsAndTheStoryFitsItsSpeakersCardInEveryLanguage) {
    const GameObject& speakers = *NarratorDialog::Instance()->Owner().Find("Speakers");
    for (const std::string& language : Localization::knownLanguages()) {
        Localization::SelectLanguage(language);
        for (const auto& [key, texts] : Localization::dictionary()) {
            if (!key.starts_with("Tutorial_") && !key.starts_with("Story_")) continue;
            for (const char* card : {"Fumbo/Line", "FumboTop/Line", "Drubbelo/Line"}) {
                Text& line = *speakers.Find(card)->Get<Text>();
                // The 10 fills in for texts that take a number.
                line.SetText(Localization::Format(key, 10));
                // Measures the text against the size of the card's own rectangle, so a change of
                // the card's layout is caught as well as a longer text.
                EXPECT_FALSE(line.Content.Layout(line.GetRect()->Size()).Overflows())
                    << language << ", " << key << " on " << card << ": " << line.GetText();
            }
        }
    }
}

}  // namespace
