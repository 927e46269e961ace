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

}  // namespace
