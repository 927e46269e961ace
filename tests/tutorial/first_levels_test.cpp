// The whole run, and the runs with kills and random input, are under the label "playthrough".
#include <algorithm>
#include <set>

#include "game/factory/progression/pralo_tasks_manager.h"
#include "game/meta/navigation/navigation_hud.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "game/meta/task_bar/task_bar.h"
#include "game/meta/tutorials/reminders_manager.h"
#include "tests/support/tutorial_test.h"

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
        game_, [] { return IsDone("L4_00_MetaIntro"); }, 1800))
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

TEST_F(FirstTimeTest, TwoTasksDoneAtOnceGetOneHandBetweenThem) {
    SkipTo(3);
    const auto tasks = PraloTasksManager::Instance();
    const auto bar = TaskBar::Instance();
    const auto handOn = [&bar](const TaskPtr& task) {
        const auto reminders = TutorialInteractionRemindersManager::Instance();
        return reminders->IsRemainderActive("claim_task_" + std::to_string(bar->GetBarIndexForTask(*task)));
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
    EXPECT_EQ(Drive::FindNamed("BarReminders/TutorialInteractionPointer").size(), 1U);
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
    EXPECT_EQ(Drive::FindNamed("BarReminders/TutorialInteractionPointer").size(), 1U);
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
