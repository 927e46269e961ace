// Whatever the player does, and whenever the game is killed or left, the tutorials reach their end.
#include "tests/support/tutorial_test.h"

#include <functional>
#include <random>
#include <set>

#include "engine/core/screen.h"
#include "engine/ui/inspection.h"
#include "game/factory/progression/progression_manager.h"
#include "sdk/foundation/player/player_manager.h"

namespace {

class UnrulyPlayerTest : public FirstTimeTest, public testing::WithParamInterface<int> {
protected:
    UnrulyPlayerTest() : FirstTimeTest(GetParam()) {}

    void SaveAndKill() {
        PlayerManager::Instance()->SaveLocalFile();
        game_.Kill();
        Restart();
    }
};

/// The parameter is the tenths of a second for which each stage runs first.
class InterruptedTutorialTest : public UnrulyPlayerTest {
protected:
    /// Until the end, breaking off once in every stage that lasts. Answers the stages it broke off in.
    std::set<std::string> PlayBreakingOff(const std::function<void()>& breakOff) {
        std::set<std::string> brokenIn{""};
        const auto allDone = [] { return IsDone("L8_EndComic"); };
        while (!allDone()) {
            if (!Drive::AutoplayUntil(
                    game_, [&] { return !brokenIn.contains(Stage()) || allDone(); }, 3 * 3600)) {
                ADD_FAILURE() << "stuck in " << Stage();
                break;
            }
            brokenIn.insert(Stage());
            game_.Wait(GetParam() / 10.0);
            breakOff();
        }
        EXPECT_TRUE(TutorialsManager::Instance()->IsCompleted());
        return brokenIn;
    }
};

TEST_P(InterruptedTutorialTest, ResumesAfterAKillInEveryStage) {
    const std::set<std::string> killedIn = PlayBreakingOff([this] { SaveAndKill(); });
    // The other stages end within the frame they begin in.
    EXPECT_GE(killedIn.size(), 40U);
}

/// Time that passes at once meets animations that go on at their own pace.
TEST_P(InterruptedTutorialTest, GoesOnAfterAnHourAwayInEveryStage) {
    const std::set<std::string> awayIn = PlayBreakingOff([this] { game_.Away(3600); });
    EXPECT_GE(awayIn.size(), 40U);
}

INSTANTIATE_TEST_SUITE_P(Moments, InterruptedTutorialTest, testing::Values(0, 15));

class MonkeyTutorialTest : public UnrulyPlayerTest {
protected:
    void Misbehave() {
        const double roll = Roll();
        if (roll < 0.35) {
            game_.Tap(AnyPoint());
        } else if (roll < 0.7) {
            TapAnyControl();
        } else if (roll < 0.87) {
            game_.Drag(AnyPoint(), AnyPoint());
        } else if (roll < 0.98) {
            game_.Press(Key::Back);
        } else if (roll < 0.99) {
            game_.Away(120);
        } else {
            SaveAndKill();
        }
    }

    double Roll() { return std::uniform_real_distribution<>()(dice_); }

private:
    Vec2 AnyPoint() { return Vec2{Roll(), Roll()} * (Screen::Size() - 2.0F) + 1.0F; }

    void TapAnyControl() {
        const auto controls = Inspection::Tappables();
        if (!controls.empty()) game_.Tap(Drive::Flipped(controls[dice_() % controls.size()].Bounds.Center()));
    }

    std::mt19937 dice_{static_cast<unsigned>(GetParam())};
};

/// The parameter is the seed.
TEST_P(MonkeyTutorialTest, GetsThroughTheFirstFourLevels) {
    const auto arrived = [] {
        const auto progression = ProgressionManager::Instance();
        return progression && progression->GetCurrentProgressionLevelNumber() == 4;
    };
    for (int round = 0; !Drive::AutoplayUntil(game_, arrived, Roll() * 3); ++round) {
        ASSERT_LT(round, 5000) << "stuck in " << Stage() << "\n" << Drive::Tree();
        do {
            Misbehave();
        } while (Roll() < 0.6);
    }
    EXPECT_TRUE(IsDone("L4_00_MetaIntro"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTutorialTest, testing::Range(1, 7));

}  // namespace
