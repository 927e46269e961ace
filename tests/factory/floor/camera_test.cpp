#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "floor_test.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/camera/scene_raycaster.h"

namespace {

class FloorCameraTest : public FloorTest {
protected:
    /// A long floor with no interface over it.
    void OpenBareFloor(Vec2 screen = {540, 960}) {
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
    EXPECT_EQ(Dragged(2).y, 0);

    bool touched = false;
    MainCamera::OnTouch.Subscribe(this, [&] { touched = true; });
    Rig().RequestUnlock();
    Rig().RequestLock();
    Rig().RequestLock();
    Rig().RequestUnlock();
    EXPECT_EQ(Dragged().y, 0);
    EXPECT_TRUE(touched);
    Rig().RequestUnlock();
    EXPECT_GT(Dragged().y, 0);
}

TEST_F(FloorCameraTest, OnlyTheHouseZoomsAndIsResetWhenLeft) {
    OpenBareFloor();
    Game().Pinch(100);
    EXPECT_EQ(Rig().GetZoomCurrentValue(), Rig().MaxZoom);

    Rig().SetCameraMode(MainCamera::Mode::META);
    Game().Pinch(100);
    EXPECT_NEAR(Rig().Camera->Size, Rig().MaxZoom - 1, 0.1);
    EXPECT_GT(View().Min.x, 100);
    Rig().SetCameraMode(MainCamera::Mode::MAIN);
    Game().Wait(0.1);
    EXPECT_EQ(Rig().MetaVirtualCamera->Size, Rig().MaxZoom);
    EXPECT_EQ(View().Center().x, 0);
}

TEST_F(FloorCameraTest, EveryScreenShowsTheWholeWidthAndNothingBeyondTheWalls) {
    for (const Vec2& screen : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}}) {
        SCOPED_TRACE(screen.y / screen.x);
        OpenBareFloor(screen);
        const float end = Belt().BeltCells.back().CellTransform->Position().y;
        EXPECT_GE(View().Max.x, 4.2);
        EXPECT_LE(View().Max.x, 6);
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

TEST_F(FloorCameraTest, TheInterfaceShieldsTheWorldUnlessTheCheckIsOff) {
    OpenBareFloor();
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
