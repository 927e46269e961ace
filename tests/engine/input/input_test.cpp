/*
 * Queues touches, keys and wheel turns, runs frames to deliver them, and checks what Input reports
 * and which handlers hear of it. Recorder components append each call to a string, so one
 * comparison covers both the set of events and their order. Interface objects are built from JSON,
 * colliders are made directly or built, and the last test lets both compete for the same point.
 */
#include "engine/input/input.h"

#include "engine/input/collider.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "tests/support/engine_test.h"
#include "tests/support/touch.h"

namespace Engine {
namespace {

using InputTest = EngineTest;

// Listens as an interface handler and as a collider at once, so the words tell which route a touch
// took: "down" and "up" come from the interface, "press" and "release" from a collider.
struct Recorder : Component, IPointerHandler, IColliderHandler {
    std::string Heard;

    void OnPointerEnter(const Touch& /*touch*/) override { Heard += "enter "; }
    void OnPointerDown(const Touch& /*touch*/) override { Heard += "down "; }
    void OnPointerUp(const Touch& /*touch*/) override { Heard += "up "; }
    void OnPointerClick(const Touch& /*touch*/) override { Heard += "click "; }
    void OnPointerExit(const Touch& /*touch*/) override { Heard += "exit "; }
    void OnColliderPress() override { Heard += "press "; }
    void OnColliderRelease() override { Heard += "release "; }
};

struct ColliderRecorder : Component, IColliderHandler {
    std::string Heard;

    void OnColliderEnter() override { Heard += "enter "; }
    void OnColliderPress() override { Heard += "press "; }
    void OnColliderRelease() override { Heard += "release "; }
    void OnColliderExit() override { Heard += "exit "; }
};

constexpr Vec2 Middle{270, 480};
constexpr Vec2 Corner{5, 5};
// Card catches the touch but has no handler of its own, so events have to rise from it to Panel.
// Middle lies on it, Corner does not.
constexpr auto PanelOnCanvas = R"({"Template": "canvas", "Children": [{"Name": "Panel", "Children": [
    {"Name": "Card", "Rect": {"Size": [400, 400]}, "Components": {"Image": {"RaycastTarget": true}}}]}]})";

TEST_F(InputTest, EventsQueuedTogetherAreSeenOnePhaseAFrame) {
    Input::QueueTouchDown({1, 1});
    Input::QueueTouchMove({2, 1});
    Input::QueueTouchMove({5, 1});
    Input::QueueTouchUp({5, 1});
    Input::QueueTouchDown({9, 9});

    using enum TouchPhase;
    // Five events take five frames, but not one each: the two moves merge into one with a delta of
    // 5 - 1 = 4, the second touch waits until the first has ended, and the last frame has nothing
    // queued and finds it stationary.
    for (const TouchPhase phase : {Began, Moved, Ended, Began, Stationary}) {
        Frames();
        ASSERT_EQ(Input::Touches().size(), 1U);
        EXPECT_EQ(Input::Touches()[0].Phase, phase);
        EXPECT_EQ(Input::Touches()[0].Delta.x, phase == Moved ? 4 : 0);
        EXPECT_EQ(Input::IsPointerHeld(), phase != Ended);
    }
}

TEST_F(InputTest, AKeyTappedBetweenFramesIsPressedAndHeldForOne) {
    Input::QueueKey(Key::Back, true);
    Input::QueueKey(Key::Back, false);
    Frames();
    // The press and the release arrive before the same frame; were they simply applied in turn,
    // the tap would go unseen.
    EXPECT_TRUE(Input::WasKeyPressed(Key::Back) && Input::IsKeyHeld(Key::Back));
    Frames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Back) || Input::IsKeyHeld(Key::Back));
}

TEST_F(InputTest, TwoFingersAndTheWheelBothPinch) {
    Input::QueueWheel(Middle, 1);
    Frames();
    EXPECT_GT(Input::PinchDelta(), 0);

    Input::QueueTouchDown({100, 100}, 0);
    Input::QueueTouchDown({200, 100}, 1);
    // The fingers close in from 100 apart to 70, which makes a pinch of -30.
    Input::QueueTouchMove({170, 100}, 1);
    DeliverInput(Game());
    EXPECT_FLOAT_EQ(Input::PinchDelta(), -30);
}

TEST_F(InputTest, ATouchRisesToTheNearestHandlerAndOnlyClicksWhereItBegan) {
    std::string& heard = Build(PanelOnCanvas).Find("Panel")->Add<Recorder>().Heard;
    Tap(Game(), Middle);
    // Taking the string with exchange empties it for the next gesture. A click needs both ends on
    // the handler: leaving it gives "exit up" without one, and a touch that began elsewhere gives
    // neither "down" nor "up".
    EXPECT_EQ(std::exchange(heard, {}), "enter down up click exit ");
    Swipe(Game(), Middle, Corner);
    EXPECT_EQ(std::exchange(heard, {}), "enter down exit up ");
    Swipe(Game(), Corner, Middle);
    EXPECT_EQ(std::exchange(heard, {}), "enter exit ");

    Input::QueueTouchDown(Middle);
    // A cancelled touch still gets its "up", so that nothing stays pressed, but no click.
    Input::QueueCancel();
    DeliverInput(Game());
    EXPECT_EQ(heard, "enter down up exit ");
}

TEST_F(InputTest, APressThatBeganOnTheInterfaceStaysOnIt) {
    GameObject& card = *Build(PanelOnCanvas).Find("Card");
    Tap(Game(), Corner);
    EXPECT_FALSE(Input::IsPointerOverUi());
    Swipe(Game(), Middle, Corner);
    EXPECT_TRUE(Input::IsPointerOverUi());

    // The button destroys its own card in the click. That tap still counts as over the interface
    // because it began there; the next one finds the card gone.
    card.Add<Button>().OnClick.Subscribe(this, [&] { card.DestroyNow(); });
    Tap(Game(), Middle);
    EXPECT_TRUE(Input::IsPointerOverUi());
    Tap(Game(), Middle);
    EXPECT_FALSE(Input::IsPointerOverUi());
}

TEST_F(InputTest, ARaycastFindsTheNearestShapeOfItsLayer) {
    // Scale -2 mirrors Box's offset of 1, putting its centre at x = -2. The point (-3.45, 0.45) is
    // about 0.64 from Disc's centre, in the corner a square would fill but a circle does not.
    // Wedge covers what lies below the line y = x, so (3, 1) hits and (1, 3) misses. Other is
    // large and has the lowest depth, but it is not in the layer asked for.
    Build(R"({"Children": [
        {"Name": "Box", "Layer": "Scene", "Scale": [-2, 1], "Components": {"BoxCollider": {"Offset": [1, 0]}}},
        {"Name": "Disc", "Layer": "Scene", "Position": [-3, 0], "Depth": -1, "Components": {"CircleCollider": {}}},
        {"Name": "Wedge", "Layer": "Scene", "Components": {"PolygonCollider": {"Points": [[0, 0], [4, 0], [4, 4]]}}},
        {"Name": "Other", "Depth": -9, "Components": {"BoxCollider": {"Size": [99, 99]}}}]})");
    const std::pair<Vec2, std::string> cases[] = {
        {{-1.1, 0}, "Box"}, {{-2.8, 0}, "Disc"}, {{-3.45, 0.45}, ""}, {{3, 1}, "Wedge"}, {{1, 3}, ""}};
    for (const auto& [point, name] : cases) {
        const Collider* hit = Collider::Raycast(point, "Scene");
        EXPECT_EQ(hit != nullptr ? hit->Owner().Name : "", name);
    }
}

TEST_F(InputTest, AColliderHearsAFingerComeAndGoAndOnlyItsOwnPressIsReleased) {
    Make<Camera>();
    std::string& heard = Make<BoxCollider>().Owner().Add<ColliderRecorder>().Heard;
    // The release comes although the finger has already left, since the collider was pressed; the
    // swipe that only ends here brings neither press nor release.
    Swipe(Game(), Middle, Corner);
    EXPECT_EQ(std::exchange(heard, {}), "enter press exit release ");
    Swipe(Game(), Corner, Middle);
    EXPECT_EQ(heard, "enter exit ");
}

TEST_F(InputTest, TheInterfaceShieldsAColliderUntilItIsLiftedIntoIt) {
    Make<Camera>();
    GameObject& machine = Make<BoxCollider>().Owner();
    std::string& heard = machine.Add<Recorder>().Heard;
    Swipe(Game(), Middle, Corner);
    EXPECT_EQ(std::exchange(heard, {}), "press release ");

    GameObject* card = Build(PanelOnCanvas).Find("Card");
    Tap(Game(), Middle);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Inspection::TapReceiver(Middle), card);

    // As a child of the card, the collider is now in front of it and takes the tap. The card's own
    // events rise to its parents and not down to its children, so no "down" or "up" is heard.
    machine.SetParent(card);
    Tap(Game(), Middle);
    EXPECT_EQ(heard, "press release ");
    EXPECT_EQ(Inspection::TapReceiver(Middle), &machine);
}

}  // namespace
}  // namespace Engine
