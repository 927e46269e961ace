#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/meta/welcome_back/welcome_back_dialog.h"
#include "sdk/economy/idle/resource_manager.h"
#include "tests/support/game_test.h"

namespace {

using Drive::SeesText;

constexpr double Hour = 3600;

/// One slot of the base station makes a dough every 2.5 s, worth 5: 1440 of them.
constexpr double HourOnLevel2 = 1440 * 5;
/// A dough every 3 s, worth 8: 1200 of them.
constexpr double HourOnLevel4 = 1200 * 8;

class WelcomeBackTest : public GameTest {
protected:
    /// With only the base station at work, on its first level.
    void Open(int level) {
        SkipTo(level);
        const auto stations = PraloGeneratorManager::Instance();
        stations->AutomateGeneration(stations->GetCurrentLevelGenerators().front()->Name);
    }

    static double Points() { return ResourceManager::Instance()->GetResourceAmount(ResourceManager::POINTS); }
    static double Stored() { return PraloPlayerManager::Instance()->GetWelcombackAmountToClaim(); }
    static WelcomeBackDialog* Dialog() {
        const auto found = Drive::FindNamed("WelcomeBackDialog");
        return found.empty() ? nullptr : found.front()->Get<WelcomeBackDialog>();
    }
};

TEST_F(WelcomeBackTest, AnHourAwayIsCreditedAtOnceOnLevel2) {
    Open(2);
    const double before = Points();
    game_.Away(Hour);
    EXPECT_EQ(Points() - before, HourOnLevel2);
    game_.Wait(1);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(WelcomeBackTest, AnHourAwayIsOfferedOnLevel4AndPaidOnce) {
    Open(4);
    game_.Away(Hour);
    game_.Wait(0.5);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(SeesText("9.6k"));
    EXPECT_TRUE(SeesText("away for 1h"));
    // The mixer runs by itself, so the floor goes on selling meanwhile.
    const double sold = Points();
    EXPECT_LT(sold, HourOnLevel4);

    WelcomeBackDialog* dialog = Dialog();
    game_.Tap("WelcomeBackDialog/Collect");
    dialog->CollectButtonPressed();
    EXPECT_EQ(Points(), sold + HourOnLevel4);
    game_.Wait(1);
    EXPECT_TRUE(SeesText("x9.6k"));
    EXPECT_EQ(Dialog(), nullptr);

    // Quitting in the middle of the reveal neither loses it nor offers it again.
    Restart();
    EXPECT_GE(Points(), sold + HourOnLevel4);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(WelcomeBackTest, WhatIsNotCollectedAddsUpAndSurvivesARestart) {
    Open(4);
    game_.Away(Hour);
    game_.Wait(0.5);
    game_.Away(Hour);
    game_.Wait(0.5);
    EXPECT_TRUE(SeesText("19.2k"));
    EXPECT_TRUE(SeesText("away for 2h"));

    Restart();
    game_.Wait(0.5);
    const double before = Points();
    game_.Tap("WelcomeBackDialog/Collect");
    EXPECT_EQ(Points() - before, 2 * HourOnLevel4);
}

}  // namespace
