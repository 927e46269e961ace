/*
 * Draws canvases into an offscreen display and checks the colours of single pixels. Tests build
 * their objects from JSON and read the picture before and after a change such as a touch, a
 * disabled canvas or a new parent. Sizes in the JSON are canvas units, two to a pixel here, while
 * pixel and touch positions are in screen pixels.
 */
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"
#include "tests/support/touch.h"

namespace Engine {
namespace {

class CanvasDrawingTest : public EngineTest {
protected:
    // Captures a new picture at each call, so a change made just before is seen. The default is
    // the middle of the screen.
    Color Pixel(int x = 270, int y = 480) { return display_.Capture().At(x, y); }

private:
    Display display_{{.Title = "", .Offscreen = true}};
};

TEST_F(CanvasDrawingTest, GroupsFadeMasksClipAndSortOrderWins) {
    Canvas& front = *Build(R"({"Template": "canvas", "Components": {"Canvas": {"SortOrder": 1}}, "Children": [
        {"Rect": {"Size": [200, 200]}, "Components": {"RectMask": {}, "CanvasGroup": {"Alpha": 0.5}}, "Children": [
          {"Rect": {"Size": [900, 900]}, "Components": {"Image": {"Color": "#ff0000"}}}]}]})")
                         .Get<Canvas>();
    // Built after the red canvas, so scene order alone would put blue on top. Red at half alpha
    // over it gives 0.5 of both.
    Build(R"({"Template": "canvas", "Components": {"Image": {"Color": "#0000ff"}}})");

    EXPECT_NEAR(Pixel().R, 0.5, 0.02);
    EXPECT_NEAR(Pixel().B, 0.5, 0.02);
    // The mask is 200 units, or 100 pixels, wide and ends at x = 320. The red image alone would
    // reach to 495.
    EXPECT_EQ(Pixel(330, 480).R, 0);
    front.SetEnabled(false);
    EXPECT_EQ(Pixel().R, 0);
}

TEST_F(CanvasDrawingTest, AButtonSinksWhilePressedAndRisesAgain) {
    Build(R"({"Template": "canvas", "Children": [
        {"Rect": {"Size": [400, 200]}, "Components": {"Image": {"Color": "#00ff00"}, "Button": {}}}]})");
    // The button spans 100 pixels, from 430 to 530, so row 432 is two pixels inside its edge and
    // is uncovered by a small shrink.
    const auto coversItsTopEdge = [this] { return Pixel(270, 432).G == 1; };
    EXPECT_TRUE(coversItsTopEdge());
    Input::QueueTouchDown({270, 480});
    DeliverInput(Game());
    EXPECT_FALSE(coversItsTopEdge());
    Input::QueueTouchUp({270, 480});
    Wait(0.5);
    EXPECT_TRUE(coversItsTopEdge());
}

// The picture is a green border of a quarter of its width before red; on the screen the image is 400
// pixels wide, from x = 70 to 470.
TEST_F(CanvasDrawingTest, ANineSliceKeepsItsBorderAndAFillShowsOnlyItsShare) {
    // The argument is spliced into the Image object, so it must be bare JSON members without
    // braces around them.
    const auto edge = [](std::string_view image) -> GameObject& {
        return Build(R"({"Template": "canvas", "Children": [{"Rect": {"Size": [800, 200]},
            "Components": {"Image": {"Sprite": "test_edge", )" +
                     std::string(image) + "}}}]}");
    };
    GameObject& sliced = edge(R"("Mode": "Auto")");
    EXPECT_EQ(Pixel(78, 480).G, 1);
    EXPECT_EQ(Pixel(120, 480).R, 1);
    // Must go before the next image is built, as both lie at the same place and the old one could
    // supply the colours read below.
    sliced.DestroyNow();

    GameObject& stretched = edge(R"("Mode": "Simple")");
    // Stretched, the border takes a quarter of 400 pixels and reaches from 70 to 170. Sliced, it
    // had already ended before 120.
    EXPECT_EQ(Pixel(120, 480).G, 1);
    stretched.DestroyNow();

    edge(R"("Mode": "Filled", "FillAmount": 0.5, "FillFrom": "Right")");
    // Half of the image, from the right, covers 270 to 470. In the whole image x = 200 would be
    // red.
    EXPECT_LT(Pixel(200, 480).R, 0.5);
    EXPECT_EQ(Pixel(400, 480).R, 1);
}

TEST_F(CanvasDrawingTest, AWorldObjectLiftedOverADimmerStaysWhereItWas) {
    Make<Camera>();
    GameObject& lifted = Build(R"({"Position": [2, 0],
        "Components": {"SpriteRenderer": {"Sprite": "ui_circle", "Color": "#00ff00"}}})");
    GameObject& dimmer = Build(R"({"Template": "canvas", "Components": {"Image": {"Color": "black"}}})");
    EXPECT_EQ(Pixel(398, 480).G, 0);
    // Becoming a child of the dimmer brings the circle in front of it. The first pixel shows that
    // it kept its place, the second, beyond its edge, that it did not grow.
    lifted.SetParent(&dimmer);
    EXPECT_EQ(Pixel(398, 480).G, 1);
    EXPECT_EQ(Pixel(440, 480).G, 0);
}

}  // namespace
}  // namespace Engine
