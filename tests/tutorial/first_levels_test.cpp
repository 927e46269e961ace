// The whole run, and the runs with kills and random input, are under the label "playthrough".
#include "game/factory/progression/pralo_tasks_manager.h"
#include "tests/support/tutorial_test.h"

namespace {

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

}  // namespace
