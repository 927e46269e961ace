/*
 * Sends show and back requests through PanelsEvents, or taps and keys through the input, and
 * checks which panels are visible, in which order, and where the overlay lies. The manager takes
 * panels from a pool and keeps a stack of them, with a queue for those that must wait. Showing and
 * hiding take time, so most steps wait for the animation to end, while some tests deliberately act
 * in the middle of one.
 */
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/foundation/helpers/error_report_manager.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/panels/panels_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/touch.h"

using namespace TalwickSdk;
using enum PanelBehavior;

namespace {

class PanelsTest : public EngineTest {
protected:
    // Some panels are set up to fail or differ: NotPooled is configured but absent from the pool,
    // Bare is pooled but lacks the panel component, C refuses the hardware back key, and Narrow is
    // wider than its own limit.
    PanelsTest() {
        Make<ErrorReportManager>();
        const GameObject& canvas = Build(R"({"Template": "canvas", "Children": [
            {"Name": "Originals", "Children": [
                {"Name": "A", "Template": "panel"}, {"Name": "B", "Template": "panel"}, {"Name": "C", "Template": "panel"},
                {"Name": "Narrow", "Template": "panel", "Rect": {"Size": [900, 500]},
                 "Components": {"PanelAnimatorGameObject": {"MaxWidth": 600, "MaxHeight": 800}}},
                {"Name": "Bare"}]},
            {"Name": "Pool", "Components": {"ObjectPool": {"ObjectPoolAssets": [
                {"TemplateReference": "A"}, {"TemplateReference": "B"}, {"TemplateReference": "C"}, {"TemplateReference": "Narrow"},
                {"TemplateReference": "Bare"}]}}},
            {"Name": "Behind", "Template": "button", "Rect": {"Anchor": "Bottom"},
             "Components": {"Button": {"OnClick": {"Call": "Label.SetText", "With": "tapped"}}}},
            {"Name": "Panels", "Components": {"PanelsManager": {"UIPool": "Pool", "UseOverlay": true,
                "OverlayWithAnimation": true, "Panels": [
                {"PanelName": "A"}, {"PanelName": "B"}, {"PanelName": "C", "AcceptHardwareBack": false},
                {"PanelName": "Narrow"}, {"PanelName": "NotPooled"}, {"PanelName": "Bare"}]}}}]})");
        Manager = canvas.GetInChildren<PanelsManager>();
        // Panels run on the real clock.
        Time::SetScale(0);
        Frames(3);
    }

    // Waits well beyond the entrance of 0.2 s, so the panel has settled on return. Tests that need
    // a panel in motion call ShowPanel directly.
    void Open(const std::string& name, PanelBehavior behavior = KeepInStack) {
        PanelsEvents::ShowPanel(name, behavior);
        Wait(1);
    }

    void PressBack() {
        Input::QueueKey(Key::Back, true);
        Input::QueueKey(Key::Back, false);
        Wait(1);
    }

    // Needs an open panel, since the active one is used without a check.
    void TapClose() {
        Tap(Game(), *Manager->GetActivePanel()->PanelGO->Owner().Find("Close"));
        Wait(1);
    }

    /// From back to front, with "|" for the overlay.
    std::string Visible() const {
        std::string names;
        // Hidden panels stay among the children, so inactive ones are skipped. With A below the
        // overlay and C above it, this gives "A|C".
        for (const GameObject* child : Manager->Owner().Children()) {
            if (child->ActiveSelf()) names += child->Name == "OVERLAY" ? "|" : child->Name;
        }
        return names;
    }

    PanelsManager* Manager;
};

struct Case {
    PanelBehavior Behavior;
    /// With A and then B open: what shows once C is asked for, and after each tap on a close button.
    std::vector<std::string> Screens;
};

class PanelBehaviorTest : public PanelsTest, public testing::WithParamInterface<Case> {};

TEST_P(PanelBehaviorTest, ShapesTheWayBack) {
    Open("A");
    // KeepActive leaves A showing under B, so the third request meets both a visible panel below
    // and a top one.
    Open("B", KeepActive);
    Open("C", GetParam().Behavior);
    int emptied = 0;
    // Subscribed once the three requests are made. The stack must report itself empty once in all,
    // also for Queue, where C follows after A has closed.
    PanelsEvents::OnPanelStackIsEmpty.Subscribe(this, [&] { ++emptied; });
    for (const std::string& screen : GetParam().Screens) {
        ASSERT_EQ(Visible(), screen);
        TapClose();
    }
    EXPECT_EQ(Visible(), "");
    EXPECT_EQ(emptied, 1);
}

// KeepInStack hides B until C closes, and KeepActive leaves it showing. RemoveFromStack drops B,
// so closing C leads to A. ClearStack drops both, and Queue holds C back until A and B are closed.
INSTANTIATE_TEST_SUITE_P(, PanelBehaviorTest,
                         testing::Values(Case{KeepInStack, {"A|C", "A|B", "|A"}},
                                         Case{KeepActive, {"AB|C", "A|B", "|A"}},
                                         Case{RemoveFromStack, {"A|C", "|A"}}, Case{ClearStack, {"|C"}},
                                         Case{Queue, {"A|B", "|A", "|C"}}),
                         [](const auto& info) { return std::string(EnumName(info.param.Behavior)); });

TEST_F(PanelsTest, CallbacksSurroundTheShowAndARepeatedRequestDoesNothing) {
    std::string calls;
    // Passed as both callbacks, it tells them apart by whether the panel's object is active: "off"
    // before the show and "on" after it.
    const auto note = [&](const PanelGameObject* panel) {
        calls += panel->Owner().ActiveSelf() ? "on " : "off ";
    };
    for (int request = 0; request < 2; ++request) {
        PanelsEvents::ShowPanel("A", KeepInStack, note, note);
        Wait(1);
    }
    // Addressed to another manager's id, so this one must neither show B nor run the callbacks.
    PanelsEvents::ShowPanel("B", KeepInStack, note, note, /*pmId=*/3);
    Wait(1);
    EXPECT_EQ(calls, "off on ");
}

TEST_F(PanelsTest, APanelAskedForDuringItsOwnHideEndsUpShown) {
    Open("A");
    PanelsEvents::Back();
    // Two frames are far less than the 0.15 s the hide takes, so the next request arrives in the
    // middle of it.
    Frames(2);
    Open("A");
    EXPECT_EQ(Visible(), "|A");
    // One tap must empty the screen, so the repeated request has not put A on the stack twice.
    TapClose();
    EXPECT_EQ(Visible(), "");
}

TEST_F(PanelsTest, APanelAskedForDuringAHideStaysInFrontOfTheOneBelow) {
    Open("A");
    // The panel wanted is first the very one being hidden, then a different one; both must end up
    // in front of A and the overlay.
    for (const std::string wanted : {"B", "C"}) {
        Open("B", KeepActive);
        PanelsEvents::Back();
        Frames(2);
        Open(wanted, KeepActive);
        ASSERT_EQ(Visible(), "A|" + wanted);
        TapClose();
        EXPECT_EQ(Visible(), "|A");
    }
}

TEST_F(PanelsTest, AClosingTapDuringAPanelsEntranceClosesItOnceItIsIn) {
    // Gives an empty name when nothing is active, so that one comparison serves with and without a
    // panel below.
    const auto top = [this] {
        const PanelModel* panel = Manager->GetActivePanel();
        return panel ? panel->Config.PanelName : "";
    };
    // Alone, and over one that stays on the stack; asked for once, and again while it comes in (as the
    // welcome-back is when the game is paused and resumed meanwhile): only the panel tapped closes, and it
    // is not left on the stack hidden.
    for (const bool askedTwice : {false, true}) {
        for (const std::string below : {"", "A"}) {
            SCOPED_TRACE((askedTwice ? "asked twice, over '" : "asked once, over '") + below + "'");
            if (!below.empty()) Open(below);
            const PanelBehavior behavior = below.empty() ? KeepInStack : KeepActive;
            PanelsEvents::ShowPanel("B", behavior);
            Wait(0.05);
            if (askedTwice) PanelsEvents::ShowPanel("B", behavior);
            Wait(0.05);
            // 0.05 + 0.05 = 0.1 s into an entrance of 0.2 s, B is visible and can be tapped but
            // does not yet count as the active panel.
            ASSERT_EQ(top(), below) << "B is still on its way in";
            Tap(Game(), *Manager->Owner().Find("B")->Find("Close"));
            // Covers the rest of the entrance and the hide that follows it.
            Wait(1);
            EXPECT_EQ(top(), below);
            EXPECT_FALSE(Manager->Owner().Find("B")->ActiveSelf());
            // Closes the panel below, if there is one, so that the next round starts with an empty
            // stack.
            PanelsEvents::Back();
            Wait(1);
            EXPECT_EQ(top(), "");
        }
    }
}

TEST_F(PanelsTest, ASmartButtonOpensItsPanel) {
    // The button stands on a canvas of its own, and nothing but the panel's name ties it to the
    // manager.
    const GameObject& button =
        Build(R"({"Template": "canvas", "Children": [{"Template": "button", "Components": {
        "SmartButton": {"Value": "B"}, "Button": {"OnClick": "OnClick"}}}]})")
            .Child(0);
    Frames();
    Tap(Game(), button);
    Wait(1);
    EXPECT_EQ(Visible(), "|B");
}

TEST_F(PanelsTest, TheBackKeyClosesWhatAcceptsItAndThenAsksToExit) {
    int exits = 0;
    PanelsManager::OnAttemptToExit.Subscribe(this, [&] { ++exits; });
    Open("C");
    Open("A");
    // The first press closes A. The second meets C, which refuses the key, and must neither close
    // it nor count as an attempt to exit.
    PressBack();
    PressBack();
    EXPECT_EQ(Visible(), "|C");
    TapClose();
    EXPECT_EQ(exits, 0);
    PressBack();
    EXPECT_EQ(exits, 1);

    // One press closes the last panel and, seeing the stack empty, also asks to exit.
    Open("A");
    PressBack();
    EXPECT_EQ(Visible(), "");
    EXPECT_EQ(exits, 2);
}

TEST_F(PanelsTest, TheOverlayTakesTapsMeantForWhatIsBehind) {
    const GameObject& behind = *Scenes::Root().Find("Behind");
    Open("A");
    Tap(Game(), behind);
    EXPECT_NE(behind.GetInChildren<Text>()->GetText(), "tapped");
    TapClose();
    // The same tap arrives once the overlay is gone, which shows that the button works and the
    // first tap was held back.
    Tap(Game(), behind);
    EXPECT_EQ(behind.GetInChildren<Text>()->GetText(), "tapped");
}

TEST_F(PanelsTest, TheOverlayFadesOverThePanelsOwnTimes) {
    const GameObject& overlay = *Manager->Owner().Find("OVERLAY");
    const auto alpha = [&] { return overlay.Get<Image>()->Alpha(); };
    // The panel comes in over 0.2 s and goes over 0.15 s.
    PanelsEvents::ShowPanel("A", KeepInStack);
    Wait(0.1);
    // Halfway through the entrance a steady fade towards 0.5 would be at 0.25; the bounds leave
    // room for the timing of frames.
    EXPECT_THAT(alpha(), testing::AllOf(testing::Gt(0.1F), testing::Lt(0.4F)));
    Wait(0.2);
    EXPECT_FLOAT_EQ(alpha(), 0.5F);

    PanelsEvents::Back();
    // About half of the 0.15 s: the overlay must still be active and fading, not switched off when
    // the hide begins.
    Wait(0.07);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_THAT(alpha(), testing::AllOf(testing::Gt(0.1F), testing::Lt(0.4F)));
    Wait(0.2);
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST_F(PanelsTest, APanelIsKeptWithinItsLimits) {
    Open("Narrow");
    const GameObject& panel = Manager->GetActivePanel()->PanelGO->Owner();
    // Each side is limited separately: 900 is cut to the maximum of 600, while 500 lies below 800
    // and is not scaled along with it.
    EXPECT_EQ(panel.GetRect()->Size(), Vec2(600, 500));
}

TEST_F(PanelsTest, APanelThatCannotBeMadeDoesNotBlockTheQueue) {
    Open("NotPooled", Queue);
    ExpectError("(NotPooled) couldn't be instantiated");
    Open("A", Queue);
    // Unknown is not even configured. The request fails before it clears anything, so A stays open
    // despite ClearStack.
    Open("Unknown", ClearStack);
    ExpectError("(Unknown) couldn't be instantiated");
    EXPECT_EQ(Visible(), "|A");
}

TEST_F(PanelsTest, APanelWithoutItsObjectIsShownAndHiddenAsAnErrorLineOnly) {
    Open("Bare");
    ExpectError("PanelsManager</color> :: PanelsManager :: PanelGameObject is missing in panel: Bare");
    // Clearing the stack hides Bare, which reports the missing component a second time but must
    // not keep A from showing.
    Open("A", ClearStack);
    ExpectError("PanelsManager</color> :: PanelsManager :: PanelGameObject is missing in panel: Bare");
    EXPECT_EQ(Visible(), "|A");
}

TEST_F(PanelsTest, APanelThatStayedShowingUnderTheTopIsInFrontOfTheOverlayWhenItIsTheTopAgain) {
    Open("A");
    Open("B", KeepActive);
    // A is asked for while it already shows at the bottom of the stack. B goes, and the overlay,
    // which lay between the two, has to move behind A.
    Open("A", RemoveFromStack);
    EXPECT_EQ(Visible(), "|A");
    // A single tap empties the screen, so A was on the stack only once.
    TapClose();
    EXPECT_EQ(Visible(), "");
}

}  // namespace
