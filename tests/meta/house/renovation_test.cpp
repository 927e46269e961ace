/*
 * Plays through the renovation of the house: which task can be paid for, how reward, story and
 * reveal follow a payment, and what a kill in between leaves behind. A test enters a level, earns
 * the renovation currency, completes tasks by id and lets the story run with HearStory, while
 * finished_ collects the names of the sequences that ended. Sequence names count levels from zero,
 * so level 7 on the screen goes with Level6EndSequence. The kill tests pair Kill with Restart and
 * then compare balances, revealed groups and finished_. One test walks the config itself, so a
 * change of data alone can fail it.
 */
#include <set>

#include "game/factory/helpers/mapped_config.h"
#include "game/factory/player/current_mode.h"
#include "game/meta/renovation/pralo_in_game_notifications_manager.h"
#include "house_fixture.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/presentation/localization/localization.h"
#include "tests/support/tutorial_test.h"

namespace {

using testing::ElementsAre;
using RenovationTest = HouseTest;

TEST_F(RenovationTest, TheTabIsLockedInALevelWithoutARenovation) {
    SkipTo(3);
    ProgressionManager::Instance()->CompleteLevelTutorials(2);
    Restart();
    game_.Tap("LabTab");
    game_.Wait(0.5);
    EXPECT_EQ(CurrentTab(), Tab::WORKSHOP);
    EXPECT_TRUE(Drive::SeesText("The house opens at level 4."));
}

TEST_F(RenovationTest, OnlyATaskOnOfferIsPaidForAndOnlyOnce) {
    // Task 9 costs 10, so 9 in hand is one short. The next 91 bring the balance to exactly 100,
    // which must still be there after every refusal, since a refused call may not charge anything.
    Enter(8);
    Earn(9);
    EXPECT_FALSE(Complete(9)) << "one short";
    Earn(91);
    EXPECT_FALSE(Complete(10)) << "it requires 9";
    EXPECT_FALSE(Complete(8)) << "of an earlier level";
    EXPECT_FALSE(Renovation().CompleteTask(nullptr));
    EXPECT_EQ(Balance("renovation"), 100);

    // The reward is measured against the balance just before the payment. The second Complete(9)
    // must neither charge nor reward again: 100 - 10 = 90, and 30 more of the upgrade currency,
    // not 60.
    const int hearts = Balance("upgrade");
    EXPECT_TRUE(Complete(9));
    EXPECT_FALSE(Complete(9));
    EXPECT_EQ(Balance("renovation"), 90);
    EXPECT_EQ(Balance("upgrade"), hearts + 30);
    // Paying for 9 puts 10 on offer, the task that was refused above because it requires 9.
    EXPECT_THAT(Renovation().GetActiveTasks(), ElementsAre(Renovation().GetTask(10)));
}

TEST_F(RenovationTest, TheListLeadsThroughRewardAndStoryBackToTheFactory) {
    Enter(7);
    // Task 8 costs 40. With 39 the panel opens but its button cannot be tapped; the panel is
    // closed and opened again once the last one is earned.
    Earn(39);
    game_.Tap("PanelButton");
    game_.Wait(0.5);
    EXPECT_TRUE(Drive::SeesText("Level 7")) << "the level that the renovation belongs to";
    EXPECT_FALSE(Drive::CanTap("Renovate"));
    game_.Tap("Close");
    Earn(1);
    game_.Wait(0.5);
    game_.Tap("PanelButton");
    game_.Wait(0.5);
    game_.Tap("Renovate");
    game_.Wait(1);
    EXPECT_FALSE(Story().IsPlayingSequence()) << "the reward comes first";
    EXPECT_FALSE(IsRevealed("pond"));

    // Closing the reward lets the story begin. From here until the story is heard the tabs and the
    // camera are locked, so the tap on the workshop tab must leave the player in the lab.
    CloseReveal();
    game_.Tap("WorkshopTab");
    EXPECT_EQ(CurrentTab(), Tab::LAB);
    EXPECT_FALSE(CanPan());
    Drive::HearStory(game_);
    EXPECT_THAT(finished_, ElementsAre("Task_8", "Level6EndSequence"));
    EXPECT_TRUE(IsRevealed("pond"));
    game_.Tap("WorkshopButton");
    EXPECT_EQ(CurrentTab(), Tab::WORKSHOP);

    // finished_ outlives the restart and is not cleared here, so a sequence that played again
    // would raise its size above 2.
    Restart();
    Drive::HearStory(game_);
    EXPECT_EQ(finished_.size(), 2U) << "nothing is told twice";
}

TEST_F(RenovationTest, BadgesLeadToWhatCanBeDone) {
    using Badges = PraloInGameNotificationsManager;
    // Returns the three badges in a fixed order: workshop button, house button, renovation panel
    // button. The expectations below are read in that order.
    const auto lit = [] {
        const auto badges = Badges::Instance();
        return std::array{badges->HasActiveNotification(Badges::WORKSHOP_NAV_BUTTON_NOTIFICATION),
                          badges->HasActiveNotification(Badges::META_NAV_BUTTON_NOTIFICATION),
                          badges->HasActiveNotification(Badges::RENOVATION_PANEL_BUTTON_NOTIFICATION)};
    };
    Enter(7);
    // Standing in the house with nothing to pay for, the player is pointed back to the workshop.
    EXPECT_THAT(lit(), ElementsAre(true, false, false));
    game_.Tap("WorkshopTab");
    Earn(39);
    EXPECT_THAT(lit(), ElementsAre(false, false, false));
    Earn(1);
    // The fortieth unit makes task 8 affordable, which lights the way into the house and the
    // panel. Going there puts out the house button's badge, as the player has arrived, but the
    // panel's stays until the task is paid for.
    EXPECT_THAT(lit(), ElementsAre(false, true, true));
    game_.Tap("LabTab");
    EXPECT_THAT(lit(), ElementsAre(false, false, true));
    Complete(8);
    EXPECT_THAT(lit(), ElementsAre(true, false, false));
}

/// The parameter is how many half seconds pass between the payment and the kill, with a tap in each.
class KilledInTheStoryTest : public HouseTest, public testing::WithParamInterface<int> {};

TEST_P(KilledInTheStoryTest, ComesBackWithWhatWasPaidForAndCanFinishTheLevel) {
    Enter(7);
    Earn(40);
    const int hearts = Balance("upgrade");
    ASSERT_TRUE(Complete(8));
    // With a parameter of 0 the kill follows the payment at once; with 20 it comes after ten
    // seconds of tapping through the story.
    for (int turn = 0; turn < GetParam(); ++turn) {
        game_.Tap(Vec2(270, 200));
        game_.Wait(0.5);
    }
    game_.Kill();
    // Sequences that ended before the kill are forgotten, so the check below sees just what plays
    // after the restart.
    finished_.clear();

    Restart();
    EXPECT_TRUE(IsRevealed("lawn")) << "from an earlier level";
    // The pond belongs to the paid task and must stand whether or not its story had reached the
    // reveal; the tree is the counterpart that was not paid for.
    EXPECT_TRUE(IsRevealed("pond"));
    EXPECT_FALSE(IsRevealed("tree"));
    EXPECT_EQ(Balance("renovation"), 0);
    EXPECT_EQ(Balance("upgrade"), hearts + 30);
    Drive::HearStory(game_);
    // Task_8 is not told again after the kill, but the end sequence of the level is, at each of
    // the beats tried.
    EXPECT_THAT(finished_, ElementsAre("Level6EndSequence"));
    ExpectCameraAndTabsFree();
    // Brings the workshop's task counter up to the minimum the level asks for, so that
    // IsLevelComplete can no longer fail for lack of tasks and shows that the house holds nothing
    // back.
    CurrentMode::SetCounter(
        "TasksCompleted_6",
        ProgressionManager::Instance()->GetCurrentProgressionModel()->MinAmountTasksNeeded);
    EXPECT_TRUE(ProgressionManager::Instance()->IsLevelComplete());
}

// Range leaves out its end, so the runs use 0, 4, 8, 12, 16 and 20.
INSTANTIATE_TEST_SUITE_P(AtEachBeat, KilledInTheStoryTest, testing::Range(0, 21, 4));

TEST_F(RenovationTest, AStartSequenceThatWasCutShortPlaysAgain) {
    Drive::SkipTo(game_, 6);
    game_.Wait(3);
    ASSERT_TRUE(Story().IsPlayingSequence());
    // The save is made while the sequence is still playing, so a sequence that has merely begun
    // must not be stored as seen.
    PlayerManager::Instance()->SaveLocalFile();
    game_.Kill();
    Restart();
    Drive::HearStory(game_);
    EXPECT_THAT(finished_, ElementsAre("Level5StartSequence"));
    ExpectCameraAndTabsFree();
}

TEST_F(RenovationTest, ATaskThatIsPaidForDuringASequenceStillShows) {
    Enter(5);
    Earn(30);
    // Borrows the end sequence of task 2 under another name, to have something playing when task 4
    // is paid for.
    Story().ExecuteSequence("Long", *Renovation().GetTask(2)->EndSequence);
    const auto task = Renovation().GetTask(4);
    // Without a reward no panel stands between the payment and the story, so Task_4 is tried at
    // once and turned away while Long is playing. Its sequence is lost, but the lawn must appear
    // all the same.
    task->Reward = nullptr;
    ASSERT_TRUE(Complete(4));
    EXPECT_TRUE(game_.Logged("Tried to execute sequence 'Task_4' but sequence 'Long'"));
    Drive::HearStory(game_);
    EXPECT_THAT(finished_, ElementsAre("Long"));
    EXPECT_TRUE(IsRevealed("lawn"));
}

// Adds up the renovation currency that the tasks of one factory level pay out. Tasks of other
// levels, rewards in another currency and rewards that are no currency at all count as nothing; a
// null reward also ends up there, as dynamic_cast of null gives null. Two matching tasks that pay
// 10 and 15 would give 25.
int PaintPaidBy(const ProgressionModel& level) {
    int paint = 0;
    for (const auto& task : LoadConfigOrEmpty<TasksModel>("tasks").Tasks) {
        const auto* reward = dynamic_cast<const CurrencyTransaction*>(task->Reward.get());
        if (reward != nullptr && reward->CurrencyKey == "renovation" &&
            std::ranges::count(level.TaskIds, task->TaskId) != 0) {
            paint += reward->Amount;
        }
    }
    return paint;
}

/// Every line has its text, and nobody is left on the screen.
void ExpectWellFormed(const std::optional<MetaSequence>& sequence) {
    // ASSERT leaves just this helper, which keeps the loop from reading an empty optional; the
    // test that called it goes on.
    ASSERT_TRUE(sequence);
    std::set<std::string> speaking;
    for (const auto& segment : *sequence) {
        const auto* line = dynamic_cast<const MetaAnimationSequenceSegmentDialogModel*>(segment.get());
        if (line == nullptr) {
            // Anything that is not a dialog line, such as an emote or a reveal, may only come
            // while no narrator is on the screen.
            EXPECT_THAT(speaking, testing::IsEmpty());
        } else if (line->Action == NarratorAction::EXIT) {
            speaking.erase(line->Narrator);
        } else {
            // The narrator is entered before the check, so an entering line passes it. A later
            // line passes only if its speaker has entered and not yet left.
            if (line->Action == NarratorAction::ENTER) speaking.insert(line->Narrator);
            EXPECT_TRUE(speaking.contains(line->Narrator) && Localization::Exists(line->Loc)) << line->Loc;
        }
    }
    EXPECT_THAT(speaking, testing::IsEmpty());
}

TEST_F(RenovationTest, EveryLevelPaysForItsRenovationAndHasItsDecorationsAndLines) {
    const auto levels = LoadConfigOrEmpty<std::vector<MetaLevelModel>>("MetaLevels");
    ASSERT_EQ(levels.size(), 5U);
    for (const MetaLevelModel& level : levels) {
        SCOPED_TRACE(level.Level);
        // Levels in the config count from zero, SkipTo from one.
        Drive::SkipTo(game_, level.Level + 1);
        ExpectWellFormed(level.StartSequence);
        ExpectWellFormed(level.EndSequence);
        int cost = 0;
        for (const int id : level.Tasks) {
            const auto task = Renovation().GetTask(id);
            ASSERT_NE(task, nullptr);
            cost += task->Cost;
            ExpectWellFormed(task->EndSequence);
            EXPECT_TRUE(Localization::Exists("RenovationsTask_description_" + std::to_string(id)));
            const std::string group = task->Decorations().at(0);
            // The group must be hidden before it is revealed, or the check after it would prove
            // nothing. Two tasks of a level that share their first group would fail here as well.
            EXPECT_FALSE(IsRevealed(group));
            MetaScene::Instance()->RevealAssets(group, {}, true);
            EXPECT_TRUE(IsRevealed(group)) << group;
        }
        // What the level's renovation costs may not exceed what its factory tasks pay, or a player
        // could get stuck.
        EXPECT_LE(cost, PaintPaidBy(*ProgressionManager::Instance()->GetCurrentProgressionModel()));
    }
}

using FirstRenovationTest = FirstTimeTest;

TEST_F(FirstRenovationTest, TheOpeningSceneIsToldAgainWhileTheLessonHasToBeginAgain) {
    SkipTo(4);
    PlayTo("L4_00_MetaIntro_02_TapOnRenovate");
    // The flag says that the opening was shown, and it is saved like that. The scene must play
    // again regardless, because the lesson that builds on it has not been finished.
    ASSERT_TRUE(PlayerManager::Instance()->GetFlag(MetaTasksManager::StartSequenceShownFlag,
                                                   GameModeConstants::MAIN_GAME));
    PlayerManager::Instance()->SaveLocalFile();
    game_.Kill();

    Restart();
    game_.Wait(1);
    EXPECT_TRUE(MetaAnimationSequenceManager::Instance()->IsPlayingSequence());
    PlayTo("L4_00_MetaIntro_02_TapOnRenovate");
}

/// Without a save of its own before the kill, as when the phone's battery runs out.
TEST_F(FirstRenovationTest, AKillDuringTheFirstTasksStoryKeepsTheLessonThatWentWithIt) {
    SkipTo(4);
    PlayTo("L4_00_MetaIntro_03_TapOnCompleteTask");
    game_.Wait(1);
    game_.Tap("Renovate");
    game_.Wait(0.5);
    ASSERT_TRUE(MetaAnimationSequenceManager::Instance()->IsPlayingSequence());
    game_.Kill();

    Restart();
    // Five seconds give a wrongly repeated opening time to start. The payment, the lesson's end
    // and the empty balance must all have been kept by the game itself, as the test never saves.
    game_.Wait(5);
    EXPECT_FALSE(MetaAnimationSequenceManager::Instance()->IsPlayingSequence()) << "the house is not new";
    EXPECT_TRUE(IsDone("L4_00_MetaIntro"));
    EXPECT_EQ(Balance("renovation"), 0) << "the first task was paid for once";
}

TEST_F(FirstRenovationTest, TheClosingComicWaitsForTheHouseToFinishItsStory) {
    SkipTo(8);
    Drive::HearStory(game_);
    PlayerManager::Instance()->ChangeCurrency("renovation", 40, GameModeConstants::MAIN_GAME);
    const auto renovation = MetaTasksManager::Instance();
    ASSERT_TRUE(renovation->CompleteTask(renovation->GetTask(9)));
    // The first task's reward and story are cleared away before task 10 is paid for, so that its
    // own sequence is not turned away by one still playing.
    CloseReveal();
    Drive::HearStory(game_);
    ASSERT_TRUE(renovation->CompleteTask(renovation->GetTask(10)));

    // Even a long wait may not bring up the comic while the story still needs a tap; it follows
    // within two seconds of the last line.
    game_.Wait(15);
    EXPECT_EQ(Stage(), "") << "the closing lines wait for a tap";
    Drive::HearStory(game_);
    game_.Wait(2);
    EXPECT_EQ(Stage(), "L8_EndComic");
}

}  // namespace
