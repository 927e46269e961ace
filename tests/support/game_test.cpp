/*
 * Drives the whole game through Drive helpers. Both a new game and a restarted one wait for the
 * floor before anything else is done, and the destructor fails the test on errors the driver did
 * not expect.
 */
#include "tests/support/game_test.h"

#include "game/factory/player/current_mode.h"
#include "tests/support/engine_test.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/autoplay/habits.h"

GameTest::GameTest(const std::string& environment, Tutorials tutorials, std::uint64_t seed)
    : game_({.Game = {.Environment = environment}, .ContentRoots = TestContentRoots(), .Seed = seed}) {
    Drive::WaitForFloor(game_);
    if (tutorials == Tutorials::Done) Drive::SkipTutorials(game_);
}

GameTest::~GameTest() {
    EXPECT_THAT(game_.UnexpectedErrors(), testing::IsEmpty());
}

void GameTest::SkipTo(int level) {
    Drive::SkipTo(game_, level);
    Drive::LeaveHouse(game_);
}

void GameTest::Restart() {
    game_.Restart();
    Drive::WaitForFloor(game_);
}

void GameTest::CloseReveal() {
    ASSERT_TRUE(game_.WaitUntil([] { return !Drive::FindNamed("RevealPanel").empty(); }, 5));
    Drive::Hand hand(game_);
    // Each pass taps once and then gives the game 0.4 s to react, so a reveal that never closes
    // fails after 200 taps, about 80 s of game time.
    for (int taps = 0; Drive::TapThroughReveal(hand); ++taps) {
        ASSERT_LT(taps, 200) << "the reveal does not close";
        game_.Wait(0.4);
    }
}

int GameTest::Balance(const std::string& currency) {
    return PlayerManager::Instance()->GetCurrencyBalance(currency, GameModeManager::CurrentGameMode());
}
