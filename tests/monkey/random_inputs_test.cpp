// Taps, drags and keys at random, on every level of the game and in the limited-time event, leave a game
// that the player can still finish: nothing crashes, nothing leaks, and play goes on from where it is.
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/ui/inspection.h"
#include "game/factory/progression/progression_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "tests/support/engine_test.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/driver.h"

namespace {

using Engine::Key;
using Engine::Vec2;

// Two cases, of other dice, for each level and for the event: 200,000 inputs all together, in pieces that
// run side by side.
constexpr int Cases = 18;
constexpr int Inputs = 200000 / Cases + 1;
constexpr int Event = 0;
// The event is open then.
constexpr double EventTime = 1801500000;

class RandomInputsTest : public testing::TestWithParam<int> {
protected:
    RandomInputsTest()
        : game_({.ContentRoots = {TestContentRoots().front()},
                 .Seed = static_cast<std::uint64_t>(GetParam()) + 1,
                 .Utc = GetParam() % 9 == Event ? EventTime : 1800000000}) {
        Drive::WaitForFloor(game_);
        Drive::SkipTutorials(game_);
    }
    ~RandomInputsTest() override { EXPECT_THAT(game_.UnexpectedErrors(), testing::IsEmpty()); }

    void EnterEvent() {
        Drive::SkipTo(game_, 5);
        Drive::PlayUntilTappable(game_, "EventButton");
        game_.Tap("EventButton");
        ASSERT_TRUE(game_.WaitUntil([] { return Drive::CanTap("EnterEvent"); }, 30));
        game_.Tap("EnterEvent");
        game_.Wait(1);
    }

    void Misbehave() {
        const double roll = Roll();
        if (!game_.IsRunning()) {
            // A tap may have quit the game, as a player may.
            game_.Restart();
            ++restarts_;
        } else if (roll < 0.4) {
            game_.Tap(AnyPoint());
        } else if (roll < 0.75) {
            const auto controls = Engine::Inspection::Tappables();
            if (!controls.empty())
                game_.Tap(Drive::Flipped(controls[dice_() % controls.size()].Bounds.Center()));
        } else if (roll < 0.9) {
            game_.Drag(AnyPoint(), AnyPoint(), roll < 0.88 ? 1 : 2);
        } else if (roll < 0.97) {
            game_.Press(Key::Back);
        } else if (roll < 0.99) {
            game_.Press(roll < 0.98 ? Key::Return : Key::Backspace);
        } else {
            game_.Wait(Roll() * 5);
        }
    }

    double Roll() { return std::uniform_real_distribution<>()(dice_); }
    Vec2 AnyPoint() { return Vec2{Roll(), Roll()} * (Engine::Screen::Size() - 2.0F) + 1.0F; }

    Drive::Driver game_;
    std::mt19937_64 dice_{static_cast<std::uint64_t>(GetParam())};
    int restarts_ = 0;
};

/// The parameter is the seed, and modulo 9 the level, counted from 1, or 0 for the event.
TEST_P(RandomInputsTest, LeaveAGameThatCanBeFinished) {
    const int level = GetParam() % 9;
    if (level == Event) {
        EnterEvent();
    } else if (level > 1) {
        Drive::SkipTo(game_, level);
    }
    for (int input = 0; input < Inputs; ++input) Misbehave();
    if (!game_.IsRunning()) game_.Restart();
    Drive::WaitForFloor(game_);

    // On to the next level, wherever the inputs left the player; the event's end is its fourth.
    const bool inEvent =
        TalwickSdk::GameModeManager::CurrentGameMode() == TalwickSdk::GameModeConstants::LIMITED_TIME_EVENT;
    const int goal = inEvent ? 4 : ProgressionManager::Instance()->GetCurrentProgressionLevelNumber() + 2;
    EXPECT_NO_THROW(Drive::Autoplay(game_, goal)) << "on to level " << goal;
    RecordProperty("restarts", restarts_);
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomInputsTest, testing::Range(0, Cases), [](const auto& info) {
    const int level = info.param % 9;
    return fmt::format("{}{}_Seed{}", level == Event ? "Event" : "Level",
                       level == Event ? "" : std::to_string(level), info.param);
});

}  // namespace
