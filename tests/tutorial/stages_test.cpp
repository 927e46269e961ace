/*
 * Plays tutorial stages in the running game, or puts a single stage into the scene without a
 * tutorial, and checks what the stage takes from the player and what it gives back. Camera locks
 * are counted, so some tests add a lock of their own: the camera must stay still until that one is
 * returned too, which exposes a stage that returns more than it took.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/camera/scene_raycaster.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "game/meta/tutorials/acting_stages.h"
#include "game/meta/tutorials/comic_stage.h"
#include "game/meta/tutorials/dark_room.h"
#include "game/meta/tutorials/highlight_stages.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/presentation/audio/audio_events.h"
#include "tests/support/tutorial_test.h"
#include "tools/drive/autoplay/hand.h"

namespace {

class StagesTest : public FirstTimeTest {
protected:
    static double Points() { return ResourceManager::Instance()->GetResourceAmount("points"); }
    static float ViewHeight() { return MainCamera::Instance()->CurrentVirtualCamera->ViewCenter().y; }

    // Probes the camera lock from outside: a vertical drag of 100 moves the view unless the camera
    // is locked. The view needs room to move that way, since a camera at its limit would look
    // locked, and a successful probe leaves the view moved.
    bool CameraPans() {
        const float before = ViewHeight();
        game_.Drag({4, 600}, {4, 500});
        return ViewHeight() != before;
    }

    /// Outside any tutorial.
    template <class T>
    static T& LooseStage() {
        T& stage = GameObject::Create("Stage").Add<T>();
        stage.Setup({.Name = "Loose"}, nullptr);
        return stage;
    }
};

TEST_F(StagesTest, TheComicPlaysByItselfAndATapOnlyHurriesIt) {
    const Ref<PlayComicStage> comic = Drive::FindVisible<PlayComicStage>("00_PlayComic");
    // Only a fully opaque panel counts, so one that is still fading in does not.
    const auto shown = [&] {
        return std::ranges::count_if(comic->Pages[0].Panels,
                                     [](const auto& panel) { return panel.Image->Alpha() == 1; });
    };
    std::string music;
    AudioEvents::OnPlayWithCrossfade.Subscribe(
        comic.Get(), [&](const std::string& track, const auto&... /*how*/) { music = track; });
    game_.Wait(1.5);
    EXPECT_EQ(shown(), 1);
    // Two taps take the count from 1 to 2, not to 3: a tap does not bring one whole panel each
    // time.
    game_.Tap("Continue");
    game_.Tap("Continue");
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(Drive::SeesText("Tap to continue"));

    // Time alone brings up all the panels and the prompt, but neither ends the comic nor starts
    // the music; the tap that follows does both.
    game_.Wait(30);
    EXPECT_EQ(shown(), 4);
    EXPECT_TRUE(Drive::SeesText("Tap to continue"));
    EXPECT_FALSE(IsDone("00_PlayComic"));
    EXPECT_EQ(music, "");
    game_.Tap("Continue");
    EXPECT_TRUE(IsDone("00_PlayComic"));
    EXPECT_EQ(music, "Garden_game_music");
}

TEST_F(StagesTest, ATapBeforeTheComicHasStartedIsIgnored) {
    auto& comic = LooseStage<PlayComicStage>();
    comic.Pages = {{.Panels = {{.Image = &GameObject::CreateRect("Picture").Add<Image>()}}}};
    comic.Pages[0].Panels[0].Image->SetAlpha(0);
    // The stage was set up but never shown. Had the tap been accepted, the picture's alpha would
    // have risen from 0.
    comic.Tapped();
    EXPECT_EQ(comic.Pages[0].Panels[0].Image->Alpha(), 0);
}

TEST_F(StagesTest, ASkippedHighlightGivesBackItsOwnLockAndTheShield) {
    SkipTo(2);
    PlayTo("L2_01_PlayLevel_02_TapOnStation");
    game_.Wait(1);
    // Without this check the test could pass on a stage that never changed the flag, as the flag
    // would be true all along.
    ASSERT_FALSE(SceneRaycaster::Instance()->UICheckEnabled);

    // With the stage's own lock this makes two. The skip must return exactly one, so the camera
    // still refuses to pan until the test returns the other.
    MainCamera::Instance()->RequestLock();
    TutorialsManager::Instance()->SkipTutorial("L2_01_PlayLevel");
    EXPECT_TRUE(SceneRaycaster::Instance()->UICheckEnabled);
    EXPECT_FALSE(CameraPans());
    MainCamera::Instance()->RequestUnlock();
    EXPECT_TRUE(CameraPans());
}

TEST_F(StagesTest, AHiddenHighlightGivesBackItsLockAndTheShieldOnce) {
    Drive::SkipTutorials(game_);
    auto& stage = LooseStage<TutorialStageWithHighlightWithClickableArea>();
    // The flag is set by hand, but the lock is the stage's: creating the stage was enough to stop
    // the camera from panning.
    SceneRaycaster::Instance()->UICheckEnabled = false;
    EXPECT_FALSE(CameraPans());

    stage.Owner().SetActive(false);
    EXPECT_TRUE(SceneRaycaster::Instance()->UICheckEnabled);
    EXPECT_TRUE(CameraPans());

    // Only the test's lock should be left after the stage is shown, hidden and completed again.
    // One unlock too many from the stage would bring the count to zero and let the camera pan.
    MainCamera::Instance()->RequestLock();
    stage.Owner().SetActive(true);
    stage.Owner().SetActive(false);
    stage.HandleStageCompletion();
    EXPECT_FALSE(CameraPans()) << "gave back a lock that was not its own";
    MainCamera::Instance()->RequestUnlock();
}

TEST_F(StagesTest, AHighlightBringsItsStationIntoView) {
    SkipTo(3);
    PlayTo("L3_01_UpgradeStation_02_TapOnMax");
    // Moves the view away first, so that the station is in the checked band of heights because the
    // next stage brought it there.
    MainCamera::Instance()->CenterOnPosition({0, 100});
    game_.Wait(1);
    PlayTo("L3_01_UpgradeStation_04_TapOnUpgradeStation");
    game_.Wait(1);
    EXPECT_THAT(Drive::TapPoint("Dimmer/Upgrade").y, testing::AllOf(testing::Gt(300), testing::Lt(880)));
    EXPECT_EQ(PraloGeneratorManager::Instance()->GetMachineUnlockedSlots("generator_1AC"), 2)
        << "the free slot";
}

TEST_F(StagesTest, AButtonLockedTwiceWorksAfterOneUnlock) {
    Drive::SkipTutorials(game_);
    // Enough points for the upgrade, so that the level stays at 1 because of the lock and not for
    // want of money.
    ResourceManager::Instance()->ModifyResource("points", 100, true);
    const auto level = [] { return PraloGeneratorManager::Instance()->GetGeneratorAmount("generator_0AA"); };
    const auto content = TutorialUIContentManager::Instance();

    // Unlike the camera's locks, this one is a state and not a count: two calls with false are
    // undone by a single true.
    content->SetContentActive("Upgrade", false);
    content->SetContentActive("Upgrade", false);
    game_.Tap("Upgrade");
    game_.Wait(0.5);
    EXPECT_EQ(level(), 1);
    EXPECT_TRUE(Sees("Padlock"));
    EXPECT_TRUE(Drive::SeesText("Your tasks come first!"));

    content->SetContentActive("Upgrade", true);
    game_.Tap("Upgrade");
    EXPECT_EQ(level(), 2);
    EXPECT_FALSE(Sees("Padlock"));
}

TEST_F(StagesTest, AMinimumIsOnlyToppedUp) {
    Drive::SkipTutorials(game_);
    auto& coins = LooseStage<TutorialGrantResourcesStage>();
    using enum GrantMode;
    // The balance runs 0, 5, 10; a minimum of 8 then adds nothing and a minimum of 12 adds only
    // the missing 2. The first row names its type, and the bare braces of the others take it from
    // there.
    for (const auto& [mode, amount, balance] :
         {std::tuple{GRANT, 5, 5}, {GRANT, 5, 10}, {ENSURE_MINIMUM, 8, 10}, {ENSURE_MINIMUM, 12, 12}}) {
        coins.Mode = mode;
        coins.Amount = amount;
        coins.StageShown();
        EXPECT_EQ(Points(), balance);
    }

    auto& paint = LooseStage<TutorialGrantCurrencyWithRevealStage>();
    paint.Mode = ENSURE_MINIMUM;
    paint.Amount = 10;
    paint.StageShown();
    CloseReveal();
    // The balance already meets the minimum, so nothing is granted and no panel opens. The wait
    // gives a panel opened by mistake the time to appear.
    paint.StageShown();
    game_.Wait(1);
    EXPECT_FALSE(Sees("RevealPanel"));
    EXPECT_EQ(Balance("renovation"), 10);
}

TEST_F(StagesTest, TheLightsStageEndsWithTheFadeOrWithoutADarkRoom) {
    SkipTo(4);
    PlayTo("L4_00_MetaIntro_04_TurnLightOn");
    // The paid task completes the lesson in the save; the lights are for this moment only.
    EXPECT_TRUE(IsDone("L4_00_MetaIntro"));
    game_.Wait(0.5);
    EXPECT_EQ(Stage(), "L4_00_MetaIntro_04_TurnLightOn");
    EXPECT_TRUE(TutorialMetaIntroDarkRoom::Instance()->IsActiveAndEnabled());
    // About 1.7 s after the stage began the fade is over, and the stage and the dark room go
    // together; at 0.5 s both were still there.
    game_.Wait(1.2);
    EXPECT_EQ(Stage(), "");
    EXPECT_FALSE(TutorialMetaIntroDarkRoom::Instance()->IsActiveAndEnabled());

    // A kill once the first task was paid for, in a save of the list before, which stopped at the lights.
    const auto& stages = TutorialsManager::Instance()->GetTutorial("L4_00_MetaIntro")->Stages;
    const auto lights =
        std::ranges::find(stages, "L4_00_MetaIntro_04_TurnLightOn", &TutorialStageModel::Name);
    // Saves the index of the lights stage as the progress, which puts the finished lesson back to
    // its last moments before the restart.
    TutorialsManager::Instance()->SaveTutorialProgress("L4_00_MetaIntro",
                                                       static_cast<int>(lights - stages.begin()));
    Restart();
    EXPECT_TRUE(IsDone("L4_00_MetaIntro"));
    EXPECT_FALSE(TutorialMetaIntroDarkRoom::Instance());
}

}  // namespace
