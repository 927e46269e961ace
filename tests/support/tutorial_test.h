// The whole game for a player who has yet to see a tutorial. None may have to be forced complete.
#pragma once

#include <string>

#include "sdk/presentation/tutorials/tutorials_manager.h"
#include "tests/support/game_test.h"
#include "tools/drive/autoplay/autoplay.h"

class FirstTimeTest : public GameTest {
protected:
    explicit FirstTimeTest(std::uint64_t seed = 1) : GameTest("prod", Tutorials::ToBePlayed, seed) {}
    ~FirstTimeTest() override { EXPECT_TRUE(skippedLevels_ || !game_.Logged("forced complete")); }

    /// Counted from 1. That level's tutorials are still to come.
    void SkipTo(int level) {
        skippedLevels_ = true;
        Drive::SkipTo(game_, level);
    }

    /// Empty while there is none, and between two floors.
    static std::string Stage() {
        const auto tutorials = TalwickSdk::TutorialsManager::Instance();
        return tutorials ? tutorials->StageRunning() : "";
    }
    static bool IsDone(const std::string& tutorial) {
        const auto tutorials = TalwickSdk::TutorialsManager::Instance();
        return tutorials && tutorials->IsCompleted(tutorial);
    }
    static bool Sees(std::string_view name) { return !Drive::FindNamed(name).empty(); }

    /// Until that stage has just begun.
    void PlayTo(const std::string& stage) {
        ASSERT_TRUE(Drive::AutoplayUntil(
            game_, [&] { return Stage() == stage; }, 1800))
            << "stuck in " << Stage();
    }

private:
    bool skippedLevels_ = false;
};
