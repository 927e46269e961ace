// The whole run, and the runs with kills and random input, are under the label "playthrough".
#include <algorithm>
#include <array>
#include <set>

#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "game/factory/progression/pralo_tasks_manager.h"
#include "game/factory/rows/generator_purchase_amount_handler.h"
#include "game/meta/navigation/navigation_hud.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "game/meta/task_bar/task_bar.h"
#include "game/meta/tasks/generator_tasks.h"
#include "game/meta/tutorials/reminders_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "tests/support/tutorial_test.h"
#include "tools/drive/autoplay/habits.h"
#include "tools/drive/autoplay/hand.h"

namespace {

using TaskPtr = std::shared_ptr<ITaskModel>;
using Tab = NavigationHud::NavigationButtonState;

std::size_t ClaimHands() {
    return Drive::FindNamed("BarReminders/TutorialInteractionPointer").size();
}

void Finish(const TaskPtr& task) {
    PraloTasksManager::Instance()->UpdateProgress(task, task->Objective - task->Amount);
}

double FirstTaskAmount() {
    const auto& active = PraloTasksManager::Instance()->ActiveTasks();
    const auto found = std::ranges::find(active, 1, &ITaskModel::TaskId);
    return found == active.end() ? -1 : (*found)->Amount;
}

TEST_F(FirstTimeTest, TheHandLeadsFromTheComicToTheLightsInTheHouse) {
    EXPECT_TRUE(Drive::AutoplayUntil(
        game_, [] { return IsDone("L4_00_MetaIntro") && Stage().empty(); }, 1800))
        << "stuck in " << Stage();
}

TEST_F(FirstTimeTest, ALessonWhoseMomentWasCutShortComesAfterTheRestart) {
    SkipTo(5);
    ASSERT_TRUE(
        Drive::AutoplayUntil(game_, [] { return PraloTasksManager::Instance()->IsTaskCompleted(20); }, 900));
    ASSERT_EQ(Stage(), "");
    Restart();
    EXPECT_EQ(Stage(), "L5_00_LearnOfflineGeneration_00_Narrator");
}

TEST_F(FirstTimeTest, AHandOnADialogThatWasAwayWhileItOpenedStillLeads) {
    SkipTo(2);
    PlayTo("L2_00_AutomateStation_02_NarratorHide");
    game_.Away(60);
    PlayTo("L2_00_AutomateStation_03_TapOnAutomateButton");
    game_.Away(60);
    EXPECT_TRUE(Drive::AutoplayUntil(
        game_, [] { return IsDone("L2_00_AutomateStation"); }, 60))
        << "the hand points beside the button";
}

TEST_F(FirstTimeTest, TheFirstPraloIsOnItsCardWhileFumboTalksOfIt) {
    PlayTo("02_UnlockGenerator_07_Narrator");
    ASSERT_TRUE(game_.WaitUntil([] { return Drive::CanTap("Narrator/Continue"); }, 5));
    game_.Shot(::testing::TempDir() + "first_sale.png");
    EXPECT_EQ(FirstTaskAmount(), 1);
    EXPECT_TRUE(Drive::SeesText("1/3"));
}

/// The lesson of the first task sets its count, and begins again after a restart. Fumbo says what is left.
TEST_F(FirstTimeTest, ALessonBegunAgainTakesNoSaleBackFromItsTask) {
    PlayTo("03_CompleteTask1_02_HighlightTaskBar");
    game_.Wait(1);
    EXPECT_TRUE(Drive::SeesText("Sell 2 more pralos"));
    PlayTo("03_CompleteTask1_04_InteractionsReminder");
    ASSERT_TRUE(Drive::AutoplayUntil(game_, [] { return FirstTaskAmount() >= 2; }, 120));
    Restart();
    PlayTo("03_CompleteTask1_02_HighlightTaskBar");
    EXPECT_EQ(FirstTaskAmount(), 2);
    game_.Wait(1);
    EXPECT_TRUE(Drive::SeesText("Sell one more pralo to finish"));
}

/// After a restart the lesson begins again with what was sold kept, and so the task may be done, or even
/// claimed, before the stage that waits for it. The lesson still ends, and the level's own follows it as
/// after a claim in its time: once the reward has closed.
enum class AheadOfTheLesson { Finished, Claimed, ClaimedBeforeAKill };

std::string NameOf(const testing::TestParamInfo<AheadOfTheLesson>& info) {
    constexpr std::array names{"Finished", "Claimed", "ClaimedBeforeAKill"};
    return names.at(static_cast<std::size_t>(info.param));
}

class FirstTaskAheadOfItsLessonTest : public FirstTimeTest,
                                      public testing::WithParamInterface<AheadOfTheLesson> {};

TEST_P(FirstTaskAheadOfItsLessonTest, StillEndsTheLesson) {
    const AheadOfTheLesson ahead = GetParam();
    PlayTo("03_CompleteTask1_05B_CompleteTask");
    Restart();
    PlayTo("03_CompleteTask1_04_InteractionsReminder");
    const auto& active = PraloTasksManager::Instance()->ActiveTasks();
    const TaskPtr task = *std::ranges::find(active, 1, &ITaskModel::TaskId);
    Finish(task);
    if (ahead != AheadOfTheLesson::Finished) {
        // Within the frame, for the lesson lets the stages before the claim through in a few.
        const auto& cards = TaskBar::Instance()->TasksGridItems;
        const auto card = std::ranges::find(cards, task, &TaskGridItem::TaskModel);
        ASSERT_NE(card, cards.end());
        (*card)->OnClick();
        ASSERT_LT(FirstTaskAmount(), 0);
    }
    if (ahead == AheadOfTheLesson::ClaimedBeforeAKill) {
        PlayerManager::Instance()->SaveLocalFile();
        game_.Kill();
        Restart();
        // The lesson begins again without the task, and has nothing left to ask of the player.
        EXPECT_TRUE(game_.WaitUntil([] { return Stage() == "04_CompleteLevel_00_Narrator"; }, 3))
            << "stuck in " << Stage();
    }
    // A player takes more than a frame to find the way to the next level.
    game_.Wait(1);
    EXPECT_FALSE(Sees("TutorialInteractionPointer")) << "a reminder of a stage that has ended";
    switch (ahead) {
        case AheadOfTheLesson::Finished:
            EXPECT_EQ(Stage(), "03_CompleteTask1_07_TapOnTask");
            break;
        case AheadOfTheLesson::Claimed:
            EXPECT_TRUE(IsDone("03_CompleteTask1")) << "stuck in " << Stage();
            EXPECT_EQ(Stage(), "") << "the level's lesson is under the reward";
            CloseReveal();
            EXPECT_TRUE(game_.WaitUntil([] { return Stage() == "04_CompleteLevel_00_Narrator"; }, 1))
                << "stuck in " << Stage();
            break;
        case AheadOfTheLesson::ClaimedBeforeAKill:
            EXPECT_EQ(Stage(), "04_CompleteLevel_00_Narrator");
            break;
    }
    EXPECT_TRUE(Drive::AutoplayUntil(
        game_, [] { return IsDone("04_CompleteLevel"); }, 300))
        << "stuck in " << Stage();
    EXPECT_TRUE(IsDone("03_CompleteTask1"));
}

INSTANTIATE_TEST_SUITE_P(FinishedOrClaimed, FirstTaskAheadOfItsLessonTest,
                         testing::Values(AheadOfTheLesson::Finished, AheadOfTheLesson::Claimed,
                                         AheadOfTheLesson::ClaimedBeforeAKill),
                         NameOf);

TEST_F(FirstTimeTest, AKillRightAfterTheFirstRenovationDoesNotPayForItAgain) {
    SkipTo(4);
    const auto renovated = [] { return MetaTasksManager::Instance()->GetCompletedTasksAmount() > 0; };
    ASSERT_TRUE(Drive::AutoplayUntil(game_, renovated, 900)) << "stuck in " << Stage();
    // Nothing more is written: the save of the renovation itself must hold the lesson's progress.
    game_.Kill();
    Restart();
    std::set<std::string> stages;
    ASSERT_TRUE(Drive::AutoplayUntil(
        game_,
        [&] {
            stages.insert(Stage());
            return IsDone("L4_00_MetaIntro");
        },
        600));
    EXPECT_FALSE(stages.contains("L4_00_MetaIntro_01_GrantCurrency"));
}

/// The oven may be automated while its dialog opens, before the lesson has come to the button. The lesson
/// does not wait for it a second time.
TEST_F(FirstTimeTest, AnOvenAutomatedAheadOfItsLessonEndsIt) {
    SkipTo(3);
    PlayTo("L3_00_UpgradeManager_04_TapOnUpgrade");
    PraloGeneratorManager::Instance()->AutomateGeneration("generator_1AC");
    EXPECT_TRUE(Drive::AutoplayUntil(
        game_, [] { return IsDone("L3_00_UpgradeManager"); }, 60))
        << "stuck in " << Stage();
}

TEST_F(FirstTimeTest, TwoTasksDoneAtOnceGetOneHandBetweenThem) {
    SkipTo(3);
    const auto tasks = PraloTasksManager::Instance();
    const auto bar = TaskBar::Instance();
    const auto handOn = [&bar](const TaskPtr& task) {
        const auto reminders = TutorialInteractionRemindersManager::Instance();
        return reminders->IsRemainderActive("claim_task_" + std::to_string(bar->GetBarIndexForTask(*task)));
    };
    // The reminders' hands and the lesson's own.
    const auto onScreen = [] {
        return Drive::FindNamed("TutorialInteractionPointer").size() + Drive::FindNamed("GuidingHand").size();
    };
    const TaskList active = tasks->ActiveTasks();
    ASSERT_GE(active.size(), 2U);
    for (const auto& task : {active[0], active[1]})
        tasks->UpdateProgress(task, task->Objective - task->Amount);
    game_.Wait(6);
    EXPECT_EQ(Drive::FindNamed("BarReminders/TutorialInteractionPointer").size(), 1U);
    EXPECT_TRUE(handOn(active[0]));

    // Once the first is claimed, the hand moves on to the other.
    const auto card = std::ranges::find(bar->TasksGridItems, active[0], &TaskGridItem::TaskModel);
    ASSERT_NE(card, bar->TasksGridItems.end());
    (*card)->OnClick();
    CloseReveal();
    game_.Wait(6);
    // The level's lesson has begun with a hand of its own, and the claim's waits out of sight meanwhile.
    EXPECT_EQ(onScreen(), 1U);
    EXPECT_TRUE(handOn(active[1]));

    // A hand that went with its card, on a visit to the house, leaves the next finished task its own.
    TaskBar::Instance()->Content->SetActive(false);
    game_.Wait(0.5);
    TaskBar::Instance()->Content->SetActive(true);
    // The gate of this lesson lets hands onto the first two cards only.
    const TaskPtr next = (*card)->TaskModel();
    ASSERT_FALSE(next->IsComplete());
    ASSERT_LT(bar->GetBarIndexForTask(*next), 2);
    tasks->UpdateProgress(next, next->Objective - next->Amount);
    game_.Wait(6);
    EXPECT_EQ(onScreen(), 1U);
}

// Once the level-2 lesson has had the oven upgraded, a restart neither asks for the upgrade again nor turns
// the purchase switch back, and once its last line is spoken it does not come again.
TEST_F(FirstTimeTest, TheLevel2LessonGoesOnAfterARestartFromItsUpgrade) {
    SkipTo(2);
    for (const std::string stage : {"L2_01_PlayLevel_03E_Narrator", "L2_01_PlayLevel_04_CompleteLevel"}) {
        SCOPED_TRACE(stage);
        PlayTo(stage);
        const int amount = GeneratorPurchaseAmountHandler::Instance()->GetPurchaseAmount();
        Restart();
        game_.Wait(3);
        EXPECT_EQ(Stage(), stage);
        EXPECT_EQ(GeneratorPurchaseAmountHandler::Instance()->GetPurchaseAmount(), amount);
    }
}

// After the level-2 lesson, and through level 3, one hand at a time asks something of the player: the claim
// hands follow one another, and the oven, whose taps only hurry it, gets none beside them. When the lesson
// ends, Fumbo tells the player to claim the tasks that it let them finish.
TEST_F(FirstTimeTest, OneHandAtATimeAsksSomethingOfThePlayer) {
    SkipTo(2);
    PlayTo("L2_01_PlayLevel_04_CompleteLevel");
    const auto reminders = TutorialInteractionRemindersManager::Instance();
    const auto asks = [&reminders](const std::string& id) { return reminders->IsRemainderActive(id); };
    // The lesson's own hand as well as the reminders'.
    const auto hands = [] {
        return Drive::FindNamed("TutorialInteractionPointer").size() + Drive::FindNamed("GuidingHand").size();
    };
    const auto bar = TaskBar::Instance();
    const auto pointedAt = [&] {
        return std::ranges::find_if(bar->TasksGridItems, [&](const Ref<TaskGridItem>& card) {
            return card->TaskModel() &&
                   asks("claim_task_" + std::to_string(bar->GetBarIndexForTask(*card->TaskModel())));
        });
    };
    const auto finished = [&bar] {
        return std::ranges::count_if(bar->TasksGridItems, [](const Ref<TaskGridItem>& card) {
            return card->TaskModel() && card->TaskModel()->IsComplete();
        });
    };
    const auto claimEach = [&](const std::string& shot) {
        for (int claims = 0; finished() > 0; ++claims) {
            game_.Wait(6);
            if (claims == 0) game_.Shot(::testing::TempDir() + shot);
            ASSERT_EQ(hands(), 1U) << shot << ", claim " << claims;
            const auto card = pointedAt();
            ASSERT_NE(card, bar->TasksGridItems.end()) << shot << ", claim " << claims;
            (*card)->OnClick();
            CloseReveal();
        }
    };

    ASSERT_GT(finished(), 0);
    claimEach("claims_after_the_lesson.png");
    // With nothing left to claim, tapping the oven brings it no hand.
    game_.Wait(6);
    for (int taps = 0; taps < 2; ++taps) {
        game_.Tap("Station1/MachinePlace/Oven");
        game_.Wait(0.5);
    }
    game_.Wait(6);
    EXPECT_EQ(hands(), 0U);

    const TaskList active = PraloTasksManager::Instance()->ActiveTasks();
    const auto open = std::ranges::find_if(active, [](const TaskPtr& task) { return !task->IsComplete(); });
    ASSERT_NE(open, active.end());
    Finish(*open);
    claimEach("one_hand_on_the_claim.png");

    // On through the rest of the floor and the next one, as a player plays.
    std::size_t most = 0;
    std::string where;
    ASSERT_TRUE(Drive::AutoplayUntil(
        game_,
        [&] {
            if (hands() > most) {
                most = hands();
                where = Stage();
                game_.Shot(::testing::TempDir() + "most_hands.png");
            }
            return Stage() == "L3_02_CompleteLevel_01_TapOnAdvance";
        },
        1800))
        << "stuck in " << Stage();
    EXPECT_LE(most, 1U) << where;
}

// From the oven's automation to the lesson after the second claim, every upgrade is under a padlock.
TEST_F(FirstTimeTest, NoTaskAsksForAnUpgradeWhileUpgradesAreLocked) {
    SkipTo(3);
    ASSERT_TRUE(Drive::AutoplayUntil(game_, [] { return IsDone("L3_00_UpgradeManager"); }, 600));
    const auto locked = [] { return TutorialUIContentManager::Instance()->IsContentDisabled("Upgrade"); };
    const auto asksForUpgrades = [] {
        return std::ranges::any_of(PraloTasksManager::Instance()->ActiveTasks(), [](const TaskPtr& task) {
            return std::dynamic_pointer_cast<UpgradeGeneratorTaskModel>(task) != nullptr;
        });
    };
    const auto bar = TaskBar::Instance();
    for (int claims = 0; claims < 2; ++claims) {
        ASSERT_TRUE(locked());
        EXPECT_FALSE(asksForUpgrades()) << "after " << claims << " claims";
        const TaskPtr task = PraloTasksManager::Instance()->ActiveTasks().front();
        Finish(task);
        const auto card = std::ranges::find(bar->TasksGridItems, task, &TaskGridItem::TaskModel);
        ASSERT_NE(card, bar->TasksGridItems.end());
        (*card)->OnClick();
        CloseReveal();
    }
    PlayTo("L3_01_UpgradeStation_04_TapOnUpgradeStation");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(asksForUpgrades()) << "the oven's upgrades are the level's next tasks";
}

// A task left unclaimed keeps its hand on the Claim, but a lesson that points somewhere itself puts it away
// until its own hand has been followed: Fumbo's card at the top must not have a cuff hanging from under it.
TEST_F(FirstTimeTest, ALessonsOwnHandPutsTheClaimHandAwayUntilItIsFollowed) {
    SkipTo(3);
    PlayTo("L3_01_UpgradeStation_04_TapOnUpgradeStation");
    // The gate of this lesson lets hands onto the first two cards only.
    const TaskList active = PraloTasksManager::Instance()->ActiveTasks();
    const auto open = std::ranges::find_if(active, [](const TaskPtr& task) {
        return !task->IsComplete() && TaskBar::Instance()->GetBarIndexForTask(*task) < 2;
    });
    ASSERT_NE(open, active.end());
    Finish(*open);
    game_.Wait(6);
    ASSERT_TRUE(TutorialInteractionRemindersManager::Instance()->IsRemainderActive(
        "claim_task_" + std::to_string(TaskBar::Instance()->GetBarIndexForTask(**open))));
    game_.Shot(::testing::TempDir() + "claim_hand_under_the_lesson.png");
    EXPECT_THAT(Drive::FindNamed("TutorialInteractionPointer"), testing::IsEmpty());
    EXPECT_THAT(Drive::FindNamed("GuidingHand"), testing::SizeIs(1));

    game_.Tap("Dimmer/Upgrade");
    ASSERT_TRUE(game_.WaitUntil([] { return IsDone("L3_01_UpgradeStation"); }, 5));
    game_.Wait(1);
    game_.Shot(::testing::TempDir() + "claim_hand_after_the_lesson.png");
    EXPECT_THAT(Drive::FindNamed("BarReminders/TutorialInteractionPointer"), testing::SizeIs(1));
}

// Fumbo's line on ranks follows the reveal of the second task, while a finger may be on its way to a third.
TEST_F(FirstTimeTest, AClaimTappedAsALessonBeginsLandsAndTheLineWaitsForItsReward) {
    SkipTo(3);
    TutorialsManager::Instance()->SkipTutorial("L3_00_UpgradeManager");
    const TaskList active = PraloTasksManager::Instance()->ActiveTasks();
    ASSERT_GE(active.size(), 3U);
    for (const TaskPtr& task : active) Finish(task);
    game_.Wait(1);
    const auto bar = TaskBar::Instance();
    const auto claim = [&](const TaskPtr& task) {
        const auto card = std::ranges::find(bar->TasksGridItems, task, &TaskGridItem::TaskModel);
        ASSERT_NE(card, bar->TasksGridItems.end());
        (*card)->OnClick();
    };
    claim(active[0]);
    CloseReveal();
    claim(active[1]);
    ASSERT_TRUE(game_.WaitUntil([] { return Sees("RevealPanel"); }, 5));
    Drive::Hand hand(game_);
    while (Stage() != "L3_01_UpgradeStation_00_Narrator" && Drive::TapThroughReveal(hand)) game_.Wait(0.1);
    ASSERT_EQ(Stage(), "L3_01_UpgradeStation_00_Narrator");

    const std::string third = "Task" + std::to_string(bar->GetBarIndexForTask(*active[2]) + 1) + "/Claim";
    // Once the reveal's shade has gone.
    ASSERT_TRUE(game_.WaitUntil([&] { return Drive::CanTap(third); }, 1)) << "taken by the lesson";
    game_.Shot(::testing::TempDir() + "claim_as_the_line_begins.png");
    game_.Tap(third);
    EXPECT_EQ(std::ranges::count(PraloTasksManager::Instance()->ActiveTasks(), active[2]), 0)
        << "the tap was swallowed";

    game_.Wait(2);
    game_.Shot(::testing::TempDir() + "reward_before_the_line.png");
    EXPECT_TRUE(Sees("RevealPanel"));
    EXPECT_FALSE(Drive::CanTap("Narrator/Continue")) << "the line covers the reward";
    CloseReveal();
    EXPECT_TRUE(game_.WaitUntil([] { return Drive::CanTap("Narrator/Continue"); }, 3));
    game_.Shot(::testing::TempDir() + "the_line_after_the_reward.png");

    // From the line on, the lesson takes every touch, also while Fumbo leaves with Continue put away.
    EXPECT_FALSE(Drive::CanTap("Settings"));
    game_.Tap("Narrator/Continue");
    game_.Wait(0.1);
    EXPECT_FALSE(Drive::CanTap("Narrator/Continue"));
    EXPECT_FALSE(Drive::CanTap("Settings")) << "a second tap on Continue lands on the floor";
}

// The same lesson lets touches through until its line is up; the settings opened then stay in front of it.
TEST_F(FirstTimeTest, TheLineOnRanksWaitsForSettingsOpenedAsItBegins) {
    SkipTo(3);
    TutorialsManager::Instance()->SkipTutorial("L3_00_UpgradeManager");
    const TaskList active = PraloTasksManager::Instance()->ActiveTasks();
    ASSERT_GE(active.size(), 2U);
    Finish(active[0]);
    Finish(active[1]);
    game_.Wait(1);
    const auto bar = TaskBar::Instance();
    for (const TaskPtr& task : {active[0], active[1]}) {
        const auto card = std::ranges::find(bar->TasksGridItems, task, &TaskGridItem::TaskModel);
        ASSERT_NE(card, bar->TasksGridItems.end());
        (*card)->OnClick();
        ASSERT_TRUE(game_.WaitUntil([] { return Sees("RevealPanel"); }, 5));
        Drive::Hand hand(game_);
        while (Sees("RevealPanel") && Drive::TapThroughReveal(hand)) game_.Wait(0.1);
    }
    ASSERT_EQ(Stage(), "L3_01_UpgradeStation_00_Narrator");

    ASSERT_TRUE(game_.WaitUntil([] { return Drive::CanTap("Settings"); }, 1)) << "taken by the lesson";
    game_.Tap("Settings");
    game_.Wait(3);
    EXPECT_FALSE(Sees("Narrator/Continue")) << "the line is over the settings";
    EXPECT_TRUE(Drive::CanTap("SettingsDialog/Close"));
    game_.Tap("SettingsDialog/Close");
    EXPECT_TRUE(game_.WaitUntil([] { return Drive::CanTap("Narrator/Continue"); }, 3));
    EXPECT_FALSE(Sees("SettingsDialog"));
}

TEST_F(FirstTimeTest, AFinishedTaskGetsItsHandBackOnTheFloor) {
    SkipTo(3);
    const TaskList active = PraloTasksManager::Instance()->ActiveTasks();
    ASSERT_GE(active.size(), 2U);
    Finish(active[0]);
    Finish(active[1]);

    // Gone before the hand came, and while it was there. The house opens later in the game than the lessons
    // that give these hands, but what the floor hears of it is the same.
    const auto go = [](Tab tab) { NavigationHud::Instance()->SetNewState(tab); };
    for (const double before : {1.0, 6.0}) {
        game_.Wait(before);
        go(Tab::LAB);
        game_.Wait(6);
        ASSERT_EQ(ClaimHands(), 0U);
        go(Tab::WORKSHOP);
        game_.Wait(6);
        EXPECT_EQ(ClaimHands(), 1U) << "back after " << before << " s";
    }
}

TEST_F(FirstTimeTest, AFinishedTaskHasAHandAfterARestart) {
    SkipTo(3);
    Finish(PraloTasksManager::Instance()->ActiveTasks().front());
    game_.Wait(1);
    Restart();
    game_.Wait(6);
    EXPECT_EQ(ClaimHands(), 1U);
}

/// A lesson that points into a dialog keeps Back from closing it, also when it begins again after a restart,
/// and lets Back go once it is done.
struct DialogInALesson {
    int Level;
    const char* Stage;
    const char* Dialog;
    const char* Tutorial;
};

class DialogInALessonTest : public FirstTimeTest, public testing::WithParamInterface<DialogInALesson> {
protected:
    void PressBackIn(const DialogInALesson& lesson) {
        // After a restart the lesson may have the dialog open already, before the player could do a thing.
        if (!game_.WaitUntil([&] { return Stage() == lesson.Stage; }, 3)) PlayTo(lesson.Stage);
        game_.Wait(1);
        ASSERT_TRUE(Sees(lesson.Dialog));
        game_.Press(Key::Back);
        game_.Wait(1);
        EXPECT_TRUE(Sees(lesson.Dialog)) << "Back closed it under the hand";
        EXPECT_EQ(Stage(), lesson.Stage);
        EXPECT_FALSE(Sees("NextStation")) << "the arrows lead away from the lesson";
    }
};

TEST_P(DialogInALessonTest, KeepsBackFromClosingItUntilTheLessonIsDone) {
    const DialogInALesson& lesson = GetParam();
    SkipTo(lesson.Level);
    PressBackIn(lesson);
    Restart();
    PressBackIn(lesson);

    // Its last stage may come after the milestone that completes it.
    ASSERT_TRUE(Drive::AutoplayUntil(
        game_, [&] { return IsDone(lesson.Tutorial) && !Stage().starts_with(lesson.Tutorial); }, 600))
        << Stage();
    EXPECT_FALSE(TutorialUIContentManager::Instance()->IsContentDisabled("Back"));
    EXPECT_FALSE(TutorialUIContentManager::Instance()->IsContentDisabled("StationArrows"));
}

INSTANTIATE_TEST_SUITE_P(Lessons, DialogInALessonTest,
                         testing::Values(DialogInALesson{2, "L2_00_AutomateStation_03_TapOnAutomateButton",
                                                         "StationDialog", "L2_00_AutomateStation"},
                                         DialogInALesson{3, "L3_00_UpgradeManager_04_TapOnUpgrade",
                                                         "StationDialog", "L3_00_UpgradeManager"},
                                         // After a restart the dialog opens by itself for this one.
                                         DialogInALesson{3, "L3_00_UpgradeManager_05_TapOnAutomate",
                                                         "StationDialog", "L3_00_UpgradeManager"},
                                         DialogInALesson{4, "L4_00_MetaIntro_03_TapOnCompleteTask",
                                                         "MetaTasksDialog", "L4_00_MetaIntro"}),
                         [](const testing::TestParamInfo<DialogInALesson>& info) {
                             const std::string stage = info.param.Stage;
                             return stage.substr(stage.rfind('_') + 1);
                         });

TEST_F(FirstTimeTest, TheLessonAfterTheHousesFirstStoryWaitsForTheSettings) {
    SkipTo(4);
    ASSERT_TRUE(game_.WaitUntil([] { return Drive::CanTap("Narrator/Continue"); }, 30));
    game_.Tap("Narrator/Continue");
    game_.Wait(1);
    game_.Tap("Narrator/Continue");
    // Fumbo's smile ends the story.
    game_.Wait(1.3);
    ASSERT_TRUE(MetaAnimationSequenceManager::Instance()->IsPlayingSequence());
    game_.Tap("Settings");
    game_.Wait(4);
    EXPECT_NE(Stage(), "L4_00_MetaIntro_01_GrantCurrency");
    EXPECT_TRUE(Drive::CanTap("SettingsDialog/Close")) << "the paint's reveal covers the settings";
    game_.Tap("SettingsDialog/Close");
    game_.Wait(2);
    EXPECT_EQ(Stage(), "L4_00_MetaIntro_01_GrantCurrency");
    EXPECT_TRUE(Sees("RevealPanel"));
}

}  // namespace
