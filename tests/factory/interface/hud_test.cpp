/*
 * Checks the parts of the interface that stay around the floor: the tabs, the points label, the
 * queue of panels and the sound button. Tests act through taps or the singletons and then read
 * what is shown, since the shown state may lag behind the real one on purpose. Several depend on
 * short waits between two steps, so changing a duration can change which case is tested.
 */
#include "game/meta/dialogs/panel_manager_instance.h"
#include "game/meta/navigation/navigation_buttons.h"
#include "game/meta/top_hud/balance_labels.h"
#include "game/meta/top_hud/top_hud.h"
#include "interface_test.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/panels/panels_events.h"

namespace {

using State = NavigationHud::NavigationButtonState;
using testing::ElementsAre;

class HudTest : public InterfaceTest {
protected:
    HudTest() { Open(0); }

    static std::string ShownPoints() {
        // Reads the label's text and not the balance, because the two differ while updates are
        // held back.
        return TopHud::Instance()->PointsLabel->Owner().Get<Text>()->GetText();
    }

    /// An action that notes its name, and opens `panel` if one is given.
    void Queue(const std::string& name, int priority, const std::string& panel = {}) {
        // Name and panel are copied, as the action may run long after this call has returned.
        const auto action = [this, name, panel] {
            Ran.push_back(name);
            if (!panel.empty()) PanelsEvents::ShowPanel(panel, PanelBehavior::ClearStack);
        };
        PanelManagerInstance::Instance()->ShowWhenNothingShowing(action, priority);
    }

    std::vector<std::string> Ran;
};

TEST_F(HudTest, TheTabChangesOnlyToAnotherOneAndOnlyWhileUnlocked) {
    Open(3);
    std::vector<State> changes;
    NavigationHud::OnStateChange.Subscribe(this, [&changes](State state) { changes.push_back(state); });
    const auto bar = NavigationHud::Instance();
    // This tab is already open, so tapping it is no change.
    Tap("WorkshopTab");
    Tap("FifthTab");
    // Locks are counted: two locks and one unlock leave the bar locked, and the selection is
    // ignored until the second unlock.
    bar->RequestLock();
    bar->RequestLock();
    bar->RequestUnlock();
    bar->SelectButtonOfType(typeid(LabNavigationButton));
    EXPECT_THAT(changes, testing::IsEmpty());

    bar->RequestUnlock();
    bar->SelectButtonOfType(typeid(LabNavigationButton));
    EXPECT_TRUE(bar->IsButtonOfTypeActive(typeid(LabNavigationButton)));
    EXPECT_FALSE(Sees("PurchaseSwitch"));
    Tap("WorkshopTab");
    EXPECT_TRUE(Sees("PurchaseSwitch"));
    EXPECT_THAT(changes, ElementsAre(State::LAB, State::WORKSHOP));
}

TEST_F(HudTest, AHeldBackGainShowsWithTheNextLossOrIsCountedUp) {
    TopHud::Instance()->DisableAllAutoUpdate();
    Earn(100);
    EXPECT_EQ(ShownPoints(), "0");
    // A loss shows the full balance at once, including the gain held back: 0 + 100 - 10 = 90.
    Earn(-10);
    EXPECT_EQ(ShownPoints(), "90");

    Earn(500);
    // The count begins after 0.5 and lasts 1. At 0.4 the label still says 90, and at 0.9 it is on
    // its way from 90 to 590.
    TopHud::Instance()->PointsLabel->UpdateLabelAnimated(1, 0.5F);
    Game().Wait(0.4);
    EXPECT_EQ(ShownPoints(), "90");
    Game().Wait(0.5);
    EXPECT_THAT(std::stod(ShownPoints()), testing::AllOf(testing::Gt(90), testing::Lt(590)));
    // Spent in the middle of the count, so the end has to move too: 590 - 40 = 550.
    Earn(-40);
    Game().Wait(1);
    EXPECT_EQ(ShownPoints(), "550") << "what was spent during the count stays spent";
}

TEST_F(HudTest, QueuedActionsRunByPriorityOnePanelAtATime) {
    // Queued first but with the lowest priority, so it runs last. The two with 400 keep the order
    // in which they were queued.
    Queue("low", 0, "HelpDialog");
    Queue("first", 400, "HelpDialog");
    Queue("second", 400, "SettingsDialog");
    for (std::size_t ran = 1; ran <= 3; ++ran) {
        Game().Wait(1);
        EXPECT_EQ(Ran.size(), ran);
        // The next action waits for the open panel to close, which is why each round adds exactly
        // one name.
        Tap("Close");
    }
    EXPECT_THAT(Ran, ElementsAre("first", "second", "low"));
}

TEST_F(HudTest, AnActionQueuedJustAfterACheckIsNeitherStrandedNorRunOverAnOpeningPanel) {
    Queue("silent", 0);
    // Puts the second action shortly after the first was queued, so that it can arrive just behind
    // a check. It still has to run within the next 0.2.
    Game().Wait(0.05);
    Queue("panel", 0, "HelpDialog");
    ASSERT_TRUE(Game().WaitUntil([this] { return Ran.size() == 2; }, 0.2));

    // Queued when the panel has only just been asked for and may still be opening. It has to wait
    // for the close all the same.
    Queue("late", 0);
    Game().Wait(1);
    EXPECT_EQ(Ran.size(), 2U);
    Tap("Close");
    EXPECT_THAT(Ran, ElementsAre("silent", "panel", "late"));
}

TEST_F(HudTest, TheSoundButtonFollowsTheMusicAndSwitchesBothBuses) {
    Tap("Settings");
    Tap("MusicSwitch");
    Tap("Close");
    // Only the music is off, yet the button shows as muted. The tap that follows therefore turns
    // sound on instead of off.
    EXPECT_TRUE(AudioManager::Instance()->SfxBusOn());
    EXPECT_TRUE(Sees("Muted"));
    Tap("Sound");
    EXPECT_TRUE(AudioManager::Instance()->MusicBusOn());

    // Now both buses go off together, and the choice has to outlast a restart.
    Tap("Sound");
    Restart();
    EXPECT_FALSE(AudioManager::Instance()->MusicBusOn());
    EXPECT_FALSE(AudioManager::Instance()->SfxBusOn());
}

}  // namespace
