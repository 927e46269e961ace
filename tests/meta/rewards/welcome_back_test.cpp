#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "game/meta/welcome_back/welcome_back_dialog.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/presentation/panels/panels_manager.h"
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

// A Collect tapped as soon as it can be tapped pays, and closes the dialog, whose amount is gone. Also when
// the game was paused and resumed as it came in, which asks for it a second time.
class CollectAsItComesInTest : public WelcomeBackTest, public testing::WithParamInterface<bool> {};

TEST_P(CollectAsItComesInTest, PaysAndClosesTheDialog) {
    Open(4);
    game_.Away(Hour);
    if (GetParam()) game_.Away(1);
    ASSERT_TRUE(game_.WaitUntil([] { return Drive::CanTap("WelcomeBackDialog/Collect"); }, 1));
    const auto panels = PanelManagerInstance::Instance()->MainPanelManager;
    ASSERT_EQ(panels->GetActivePanel(), nullptr) << "the dialog is still on its way in";
    const double sold = Points();
    game_.Tap("WelcomeBackDialog/Collect");
    EXPECT_GE(Points(), sold + HourOnLevel4);
    game_.Wait(1);
    EXPECT_TRUE(SeesText("x9.6k"));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(panels->GetActivePanel(), nullptr) << "left on the stack";
}

INSTANTIATE_TEST_SUITE_P(, CollectAsItComesInTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ResumedMeanwhile" : "Once"; });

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
