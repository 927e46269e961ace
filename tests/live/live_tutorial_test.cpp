// The live features beside a first-time player's tutorials.
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/presentation/tutorials/tutorials_events.h"
#include "tests/support/tutorial_test.h"

namespace {

using LiveTutorialTest = FirstTimeTest;

TEST_F(LiveTutorialTest, TheButtonsStepAsideForEachTutorial) {
    SkipTo(3);
    for (const char* stage : {"L3_00_UpgradeManager_02_TapOnUnlock", "L3_01_UpgradeStation_02_TapOnMax"}) {
        PlayTo(stage);
        game_.Wait(1);
        EXPECT_FALSE(Sees("ShopButton")) << stage;
        ASSERT_TRUE(Drive::AutoplayUntil(game_, [] { return Sees("ShopButton"); }, 600)) << stage;
    }
}

// The event's levels have the numbers of those with the most tutorials.
TEST_F(LiveTutorialTest, NoTutorialLockOrStoryOfTheMainGameReachesIntoTheEvent) {
    SkipTo(4);
    game_.Restart(TimeHelper::ParseDate("2027-02-02").value().time_since_epoch().count() -
                  TimeHelper::GetTimeInServer());
    Drive::WaitForFloor(game_);
    // Where the lesson has locked the back key.
    PlayTo("L4_00_MetaIntro_02_TapOnRenovate");
    const auto progress = [] {
        return PlayerManager::Instance()->GetFromPlayerData("tutorial_progress", "MainGame");
    };
    const std::string before = progress();
    ASSERT_TRUE(TutorialUIContentManager::Instance()->IsContentDisabled("Back"));

    // No button leads there in the middle of a tutorial, so this is worse than a player can do.
    GameModeManager::ChangeToLimitedTimeEvent(TalwickSceneManager::GetActiveScene());
    game_.Wait(1);
    {
        Object listener;
        const auto intrusion = [](const std::string& id, const auto&... /*rest*/) { ADD_FAILURE() << id; };
        TutorialsEvents::OnStageStarted.Subscribe(&listener, intrusion);
        TutorialsEvents::OnTutorialCompleted.Subscribe(&listener, intrusion);
        MetaAnimationSequenceManager::OnSequenceStarted.Subscribe(&listener, intrusion);
        EXPECT_EQ(Stage(), "");
        EXPECT_THAT(TutorialUIContentManager::Instance()->DisabledContentKeys, testing::IsEmpty());
        Drive::Autoplay(game_, 3);
    }
    EXPECT_EQ(progress(), before);

    GameModeManager::ChangeToMainGame(TalwickSceneManager::GetActiveScene());
    game_.Wait(1);
    EXPECT_TRUE(Drive::AutoplayUntil(game_, [] { return IsDone("L4_00_MetaIntro"); }, 300)) << Stage();
}

}  // namespace
