/*
 * Moves the floor's camera with drags, pinches and wheel turns and checks where the view ends up.
 * Most tests first switch off the canvases, so that input reaches the floor, and then compare the
 * visible area before and after a gesture. The later ones put interface back on purpose to see
 * which input it holds off.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "floor_test.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/camera/scene_raycaster.h"
#include "tools/drive/sight.h"

namespace {

class FloorCameraTest : public FloorTest {
protected:
    /// A long floor with no interface over it.
    void OpenBareFloor(Vec2 screen = {540, 960}) {
        // The purchases come before the canvases are switched off, and the pause lets what they
        // set off settle.
        Open(2, screen);
        BuyEverything();
        Game().Wait(1);
        for (const Canvas* canvas : Scenes::Root().GetAllInChildren<Canvas>())
            canvas->Owner().SetActive(false);
    }
    static MainCamera& Rig() { return *MainCamera::Instance(); }
    static Rect View() { return Rig().Camera->VisibleArea(); }
    /// How far the view moves for a drag of 64 pixels, one world unit, down and to the right.
    Vec2 Dragged(int fingers = 1) {
        // The floor follows the finger, so a drag down moves the view up: 64 pixels give about +1
        // in y.
        const Vec2 before = View().Center();
        Game().Drag({200, 400}, {264, 464}, fingers);
        return View().Center() - before;
    }
};

TEST_F(FloorCameraTest, OneFingerPansTheFloorUpAndDownUnlessItIsLocked) {
    OpenBareFloor();
    const Vec2 moved = Dragged();
    EXPECT_EQ(moved.x, 0);
    EXPECT_NEAR(moved.y, 1, 0.06);
    // Two fingers do not pan.
    EXPECT_EQ(Dragged(2).y, 0);

    bool touched = false;
    MainCamera::OnTouch.Subscribe(this, [&] { touched = true; });
    // Locks are counted, and an unlock with nothing locked is not saved up. The count goes 0, 1,
    // 2, 1, so the floor stays locked. Were it allowed to go below zero, it would run -1, 0, 1, 0
    // and the drag below would move the view.
    Rig().RequestUnlock();
    Rig().RequestLock();
    Rig().RequestLock();
    Rig().RequestUnlock();
    EXPECT_EQ(Dragged().y, 0);
    // A touch is reported even while panning is locked.
    EXPECT_TRUE(touched);
    Rig().RequestUnlock();
    EXPECT_GT(Dragged().y, 0);
}

TEST_F(FloorCameraTest, OnlyTheHouseZoomsAndIsResetWhenLeft) {
    OpenBareFloor();
    Game().Pinch(100);
    // On the floor the pinch changes nothing: the zoom stays at its maximum.
    EXPECT_EQ(Rig().GetZoomCurrentValue(), Rig().MaxZoom);

    Rig().SetCameraMode(MainCamera::Mode::META);
    Game().Pinch(100);
    EXPECT_NEAR(Rig().Camera->Size, Rig().MaxZoom - 1, 0.1);
    // The house lies far to the right of the floor, which is centred on x = 0.
    EXPECT_GT(View().Min.x, 100);
    Rig().SetCameraMode(MainCamera::Mode::MAIN);
    Game().Wait(0.1);
    // The house's own camera is put back to full size on leaving, so the zoom does not linger
    // until the next visit.
    EXPECT_EQ(Rig().MetaVirtualCamera->Size, Rig().MaxZoom);
    EXPECT_EQ(View().Center().x, 0);
}

TEST_F(FloorCameraTest, EveryScreenShowsTheWholeWidthAndNothingBeyondTheWalls) {
    for (const Vec2& screen : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}}) {
        SCOPED_TRACE(screen.y / screen.x);
        OpenBareFloor(screen);
        const float end = Belt().BeltCells.back().CellTransform->Position().y;
        // The view is centred on x = 0, so its right edge is half its width.
        EXPECT_GE(View().Max.x, 4.2);
        EXPECT_LE(View().Max.x, 6);
        // Fifty notches are meant to run into the limit, so the edges checked are those where the
        // camera stops, not where the turn would have led.
        Game().Wheel({200, 400}, 50);
        Game().Wait(0.1);
        EXPECT_GT(View().Max.y, end + 7);
        EXPECT_LE(View().Max.y, end + 8.5);
        Game().Wheel({200, 400}, -50);
        Game().Wait(0.1);
        EXPECT_LT(View().Min.y, -2);
        EXPECT_GE(View().Min.y, -6);
    }
}

TEST_F(FloorCameraTest, TheWheelScrollsTheFloorFromOverItsCardsButNotOutOfAScrollAreaOrADialog) {
    Open(2);
    BuyEverything();
    Game().Wait(1);
    const auto middleOf = [](std::string_view name) {
        return Drive::Flipped(Engine::Inspection::VisibleBounds(*Drive::FindNamed(name).at(0))->Center());
    };
    // Each turn goes back and forth, so that the view stays clear of its limits.
    float notches = 2;
    const auto scrolled = [&](Vec2 point) {
        const float before = View().Center().y;
        // The sign flips before use: the first turn is -2, the second +2. One notch moves the view
        // by one world unit.
        notches = -notches;
        Game().Wheel(point, notches);
        Game().Wait(0.1);
        return View().Center().y - before;
    };
    EXPECT_NEAR(scrolled(middleOf("PraloMotherGeneratorGridItem/Main/Side/Card")), -2, 0.01);
    EXPECT_NEAR(scrolled(middleOf("TaskBar/Front/Cards/Task2")), 2, 0.01);

    // The list lies over the same card that let the wheel through before, so the zero comes from
    // the list. It is destroyed before the dialog opens, so that the dialog is tested by itself.
    GameObject* list = Instantiate("scroll_list", Instantiate("canvas"));
    EXPECT_EQ(scrolled(middleOf("PraloMotherGeneratorGridItem/Main/Side/Card")), 0);
    list->DestroyNow();
    Game().Tap("Settings");
    Game().Wait(0.6);
    EXPECT_EQ(scrolled(middleOf("SettingsDialog")), 0);
}

TEST_F(FloorCameraTest, TheInterfaceShieldsTheWorldUnlessTheCheckIsOff) {
    OpenBareFloor();
    // The canvases of the floor are off, so this dimmer is the one thing between the finger and
    // the mixer.
    Instantiate("dimmer", Instantiate("canvas"));
    int boosts = 0;
    ConveyorBeltMachine::OnMachineClicked.Subscribe(this, [&] { ++boosts; });
    const Vec2 mixer = OnScreen(Machine(0).GetTransform().Position());
    Game().Tap(mixer);
    EXPECT_EQ(boosts, 0);
    EXPECT_EQ(Dragged().y, 0);
    SceneRaycaster::Instance()->UICheckEnabled = false;
    Game().Tap(mixer);
    EXPECT_EQ(boosts, 1);
}

}  // namespace
