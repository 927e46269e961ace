/*
 * Starts the game in a driver, sets the wanted floor through the saved progression counter and
 * restarts, so that the game itself loads that floor. Open and OpenFair both end in Restart, which
 * waits for the belt and goes back into the fair when that is where the test is. The remaining
 * helpers act on the singletons of the running game, so they need one of the two to have been
 * called.
 */
#include "floor_test.h"

#include "game/factory/camera/main_camera.h"
#include "game/factory/progression/progression_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "tests/support/engine_test.h"
#include "tools/drive/autoplay/autoplay.h"

namespace {
// The belt does not exist while a scene is loading, so that is tested first.
bool IsFloorReady() {
    return ConveyorBelt::Instance() && ConveyorBelt::Instance()->IsInitialized();
}

/// Within the berry fair of February 2027.
constexpr double FairIsOn = 1801500000;
}  // namespace

FloorTest::~FloorTest() {
    // Unexpected errors fail a test that never looks for them itself. A test that opened no game
    // has nothing to check.
    if (game_) {
        EXPECT_THAT(game_->UnexpectedErrors(), testing::IsEmpty());
    }
}

void FloorTest::Open(int level, Vec2 screen) {
    // Cleared before Restart, which would otherwise enter the fair again if the test had been
    // there.
    inFair_ = false;
    game_.emplace(Drive::DriverOptions{.ContentRoots = TestContentRoots(), .Size = screen});
    Drive::SkipTutorials(*game_);
    // The floor is chosen when the game loads, so the counter takes effect with the restart below.
    PlayerManager::Instance()->SetCounter(ProgressionManager::CURRENT_PROGRESSION_KEY, level,
                                          GameModeConstants::MAIN_GAME, false);
    Restart();
}

void FloorTest::OpenFair(int floor, Vec2 screen) {
    inFair_ = false;
    game_.emplace(Drive::DriverOptions{.ContentRoots = TestContentRoots(), .Size = screen, .Utc = FairIsOn});
    Drive::SkipTutorials(*game_);
    // The first entry starts the fair's floors afresh.
    EnterFair();
    // Set after the first entry, which would put the floor back to the start.
    PlayerManager::Instance()->SetCounter(ProgressionManager::CURRENT_PROGRESSION_KEY, floor,
                                          GameModeConstants::LIMITED_TIME_EVENT, false);
    inFair_ = true;
    Restart();
}

void FloorTest::EnterFair() {
    GameModeManager::ChangeToLimitedTimeEvent(TalwickSceneManager::GetActiveScene());
    // The main floor's belt is ready as well, so readiness alone would be met before the change of
    // scene; the name tells the two apart.
    ASSERT_TRUE(
        Until([] { return IsFloorReady() && ConveyorBelt::Instance()->Owner().Name.starts_with("Fair_"); }));
    game_->Wait(0.5);
}

void FloorTest::Restart() {
    game_->Restart();
    ASSERT_TRUE(Until(IsFloorReady));
    // The game comes up on the main floor first, also for a test in the fair.
    if (inFair_) EnterFair();
    game_->Wait(0.5);
    Drive::LeaveHouse(*game_);
}

void FloorTest::BuyEverything() {
    for (int station = 0; station < std::ssize(Belt().MachinesData); ++station) {
        Buy(station);
        const std::string name = Name(station);
        // The first slot comes with the station, so a maximum of 3 takes two unlocks.
        for (int slot = 1; slot < ConveyorBelt::GetMachineMaxSlots(name); ++slot)
            Stations().UnlockGeneratorSlot(name);
        Stations().AutomateGeneration(name);
    }
}

double FloorTest::Points() {
    return ResourceManager::Instance()->GetResourceAmount(ResourceManager::POINTS);
}

int FloorTest::Counter(const std::string& key) {
    // Counts of the main game; progress in the fair is kept under another mode.
    return PlayerManager::Instance()->GetCounter(key, GameModeConstants::MAIN_GAME);
}

Vec2 FloorTest::OnScreen(Vec2 world) {
    return Drive::Flipped(MainCamera::Instance()->Camera->WorldToScreen(world));
}
