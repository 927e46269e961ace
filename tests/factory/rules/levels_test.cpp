// The real scenes, from the first level to the last.
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/startup/pralo_loading_screen_manager.h"
#include "platform/device/settings.h"
#include "platform/storage/storage.h"
#include "sdk/economy/idle/resource_manager.h"
#include "tests/support/engine_test.h"

namespace {

class LevelsTest : public EngineTest {
protected:
    // The settings are applied before the scene loads, so that start-up already sees them. An
    // ASSERT that fails in here leaves this helper only; the calling test goes on.
    void Boot() {
        for (const auto& file : Assets::FindInEachRoot("settings/common.json"))
            Platform::Settings::Apply(file.ReadText());
        ASSERT_TRUE(Scenes::LoadNow("boot"));
        WaitForFloor();
    }

    void WaitForFloor() {
        Wait(4);
        ASSERT_FALSE(PraloLoadingScreenManager::Instance()->IsVisible());
    }

    // Works on a fresh floor and on a restored one, because a station that already has an amount
    // is not unlocked again. The true waives the price, which a level that begins at 0 points
    // could not pay.
    static void BuildAndAutomateEverything() {
        const auto stations = PraloGeneratorManager::Instance();
        for (const auto& station : stations->GetCurrentLevelGenerators()) {
            if (stations->GetGeneratorAmount(station->Name) == 0)
                stations->UnlockGenerator(station->Name, true);
            stations->AutomateGeneration(station->Name);
        }
    }

    static double Points() { return ResourceManager::Instance()->GetResourceAmount(ResourceManager::POINTS); }
};

TEST_F(LevelsTest, EachLevelEarnsAndLeadsToTheNext) {
    Boot();
    // The bound is inclusive, so the last level is played as well. An advance from there keeps the
    // level number.
    for (int level = 0; level <= ProgressionManager::Instance()->GetLastLevel(); ++level) {
        ASSERT_EQ(ProgressionManager::Instance()->GetCurrentProgressionLevelNumber(), level);
        EXPECT_EQ(Points(), 0) << level;
        BuildAndAutomateEverything();
        Game().Run(50, 0.05);
        EXPECT_GT(Points(), 0) << level;
        ProgressionManager::Instance()->AdvanceNextProgressionLevel();
        ProgressionManager::Instance()->LoadNextLevel();
        WaitForFloor();
    }
}

TEST_F(LevelsTest, TheFloorRunsOnAfterARestart) {
    Boot();
    BuildAndAutomateEverything();
    Wait(20);
    const double before = Points();
    // Read out before Restart and mounted before the second Boot, so that the second run begins
    // from what the first one stored.
    const auto files = Platform::Storage::Files();
    Restart();
    Platform::Storage::Mount(files);
    Boot();
    // Checked for equality because the second boot, its wait included, may neither lose points nor
    // add some.
    EXPECT_EQ(Points(), before);
    Wait(20);
    EXPECT_GT(Points(), before);
}

}  // namespace
