// What the house shows stays clear of what it speaks of, at every shape of screen.
#include <fmt/format.h>

#include "engine/animation/skeleton_animation.h"
#include "engine/ui/inspection.h"
#include "game/factory/camera/main_camera.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/renovation/meta_scene.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "tests/support/engine_test.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/autoplay/habits.h"
#include "tools/drive/autoplay/hand.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace {

// A notch of 0 means that the screen has none at that edge.
struct Shape {
    Engine::Vec2 Size;
    float NotchTop = 0;
    float NotchBottom = 0;
};

// The widths are about 0.56, 0.45 and 0.75 of the height, and only the narrowest screen has
// notches.
const Shape Shapes[] = {{{540, 960}}, {{432, 960}, 44, 24}, {{720, 960}}};

std::string Named(const Shape& shape) {
    return fmt::format("{}x{}", shape.Size.x, shape.Size.y);
}

// The notch is not among the options; Enter sets it on the running game.
Drive::DriverOptions At(const Shape& shape) {
    return {.ContentRoots = TestContentRoots(), .Size = shape.Size};
}

// Leaves the house quiet: the tutorials are skipped before the jump, and the story that the level
// begins with is heard to its end.
void Enter(Drive::Driver& game, const Shape& shape, int level) {
    Drive::WaitForFloor(game);
    game.Notch(shape.NotchTop, shape.NotchBottom);
    Drive::SkipTutorials(game);
    Drive::SkipTo(game, level);
    Drive::HearStory(game);
}

// Waits up to 5 seconds for the reveal, then taps until there is nothing left to tap, with a limit
// of 200 against an endless loop. A failed ASSERT leaves only this function, not the test that
// called it.
void CloseReveal(Drive::Driver& game) {
    ASSERT_TRUE(game.WaitUntil([] { return !Drive::FindNamed("RevealPanel").empty(); }, 5));
    Drive::Hand hand(game);
    for (int taps = 0; Drive::TapThroughReveal(hand); ++taps) {
        ASSERT_LT(taps, 200) << "the reveal does not close";
        game.Wait(0.4);
    }
}

/// The top of Drubbelo's cap on the screen, in the engine's pixels: his cap's art reaches 70 art units above
/// the bone it hangs from.
Engine::Vec2 CapTop() {
    const auto& skeleton = *MetaScene::Instance()->TryGetPibbleSkeleton("Drubbelo");
    const auto hat = skeleton.FindBone("hat");
    // Bone and offset are in the skeleton's own space, where 70 / 128 is about 0.55. ToWorld
    // applies the skeleton's transform, and the camera turns the result into pixels.
    const Engine::Vec2 top = skeleton.GetTransform().ToWorld(hat->Position + Engine::Vec2{0, 70.0F / 128});
    return MainCamera::Instance()->Camera->WorldToScreen(top);
}

TEST(HouseViewTest, TheRenovationButtonFloatsClearAboveDrubbelosCap) {
    for (const Shape& shape : Shapes) {
        for (const int level : {4, 6}) {
            SCOPED_TRACE(fmt::format("{}, level {}", Named(shape), level));
            // A new game for each of the six pairs of shape and level.
            Drive::Driver game(At(shape));
            Enter(game, shape, level);
            // Long enough for him to cheer, which lifts his cap.
            for (int look = 0; look < 40; ++look) {
                game.Wait(0.25);
                const auto buttons = Drive::FindNamed("RenovationButton/PanelButton");
                ASSERT_EQ(buttons.size(), 1U);
                const auto button = Engine::Inspection::VisibleBounds(*buttons.front());
                ASSERT_TRUE(button);
                // Screen y grows upwards, so Min.y is the button's lower edge, which has to stay
                // more than 8 pixels above the cap.
                EXPECT_GT(button->Min.y, CapTop().y + 8) << "at " << look * 0.5 << " s";
            }
            EXPECT_THAT(game.UnexpectedErrors(), testing::IsEmpty());
        }
    }
}

TEST(HouseViewTest, DrubbelosWordOnTheBeesLeavesTheBeehiveInSight) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(Named(shape));
        Drive::Driver game(At(shape));
        Enter(game, shape, 6);
        // Paint for task 7, whose completion brings the reveal and then the line about the bees.
        PlayerManager::Instance()->ChangeCurrency("renovation", 10, GameModeConstants::MAIN_GAME);
        const auto renovation = MetaTasksManager::Instance();
        ASSERT_TRUE(renovation->CompleteTask(renovation->GetTask(7)));
        CloseReveal(game);
        ASSERT_TRUE(game.WaitUntil([] { return Drive::SeesText("The bees have moved in already"); }, 10));
        // Gives the bubble time to settle before it is measured.
        game.Wait(0.5);
        int bubbles = 0;
        for (const char* speaker : {"Drubbelo", "DrubbeloTop", "Fumbo", "FumboTop"}) {
            const std::string bubble = fmt::format("Speakers/{}", speaker);
            // Bubbles not in use are not found. The count makes sure that one was really checked,
            // since four skips would otherwise pass unnoticed.
            if (Drive::FindNamed(bubble).empty()) continue;
            ++bubbles;
            EXPECT_EQ(Drive::Overlap(bubble, "Beehive"), "");
        }
        EXPECT_EQ(bubbles, 1);
        // The rest of the story is played too, so that an error in it is caught below.
        Drive::HearStory(game);
        EXPECT_THAT(game.UnexpectedErrors(), testing::IsEmpty());
    }
}

}  // namespace
