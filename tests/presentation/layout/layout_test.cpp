/*
 * Changes the screen's size and its unsafe margins, runs frames, and checks where layout groups,
 * safe areas and their borders put their rectangles. The scenes are built from JSON and measured
 * in world bounds, or in local positions for the single row.
 */
#include "engine/core/screen.h"
#include "sdk/presentation/layout/layout_groups.h"
#include "sdk/presentation/layout/safe_area.h"
#include "tests/support/engine_test.h"

namespace TalwickSdk {
namespace {

using LayoutGroupTest = EngineTest;
using SafeAreaTest = EngineTest;

TEST_F(LayoutGroupTest, ActsAFrameAfterBeingEnabledAndThenOnlyWhenAsked) {
    GameObject& row = Build(R"({"Rect": {"Size": [400, 100]}, "Components": {"HorizontalLayoutGroup": {}},
        "Children": [{"Rect": {"Size": [100, 100]}}, {"Rect": {"Size": [100, 100]}}]})");
    auto& group = *row.Get<HorizontalLayoutGroup>();
    const auto x = [&] { return row.Child(1).GetTransform().LocalPosition().x; };
    EXPECT_EQ(x(), 0);
    Frames();
    // The two cells of 100 are centred in the row: together they span -100 to 100, so the second
    // one's centre is at 50.
    EXPECT_EQ(x(), 50);

    // Changing the field does nothing by itself, however many frames pass. Rebuild applies it at
    // once: the cells and the gap span -110 to 110, and the second centre moves to 60.
    group.Spacing = 20;
    Frames(3);
    EXPECT_EQ(x(), 50);
    group.Rebuild();
    EXPECT_EQ(x(), 60);
}

TEST_F(LayoutGroupTest, AScreenOfAnotherShapeLaysOutEveryGroupAfreshInsideTheSafeArea) {
    // A row of flexible cells that fills the safe area, and a nested row in its last cell.
    GameObject& canvas = Build(R"({"Template": "canvas", "Children": [
        {"Components": {"SafeArea": {}}, "Children": [
          {"Name": "Row", "Rect": {"Anchor": "TopEdge", "Size": [0, 100]},
           "Components": {"HorizontalLayoutGroup": {"ControlWidth": true, "ExpandWidth": true}}, "Children": [
            {"Name": "First", "Rect": {"Size": [100, 100]}, "Components": {"LayoutElement": {"PreferredWidth": 0}}},
            {"Rect": {"Size": [100, 100]}, "Components": {"LayoutElement": {"PreferredWidth": 0, "FlexibleWidth": 1}, "HorizontalLayoutGroup": {"ControlWidth": true, "ExpandWidth": true}},
             "Children": [{"Rect": {"Size": [10, 10]}}, {"Name": "Last", "Rect": {"Size": [10, 10]}}]}]}]}]})");
    const auto bounds = [&](const char* name) { return canvas.Find(name)->GetRect()->WorldBounds(); };
    Screen::SetUnsafeMargins({.Left = 30, .Right = 20});
    Frames(2);
    // 540 comes twice, reached from a wider and from a narrower screen, so the result must not
    // depend on the size before.
    for (const float width : {720.0F, 540.0F, 432.0F, 540.0F}) {
        Screen::SetSize({width, 960});
        // One frame has to settle the nested row too, although its width is known only once the
        // outer row has been laid out.
        Frames();
        EXPECT_NEAR(bounds("First").Min.x, 30, 0.01) << width;
        // The margins take 30 + 20 = 50 and the two cells share the rest equally, although only
        // the second asks for flexible width. At 720, the first runs from 30 to 30 + 670 / 2 =
        // 365.
        EXPECT_NEAR(bounds("First").Max.x, 30 + (width - 50) / 2, 0.01) << width;
        EXPECT_NEAR(bounds("Last").Max.x, width - 20, 0.01) << width;
    }
    // A notch that comes or goes is a change of shape too.
    Screen::SetUnsafeMargins({.Left = 30, .Right = 60});
    Frames();
    EXPECT_NEAR(bounds("Last").Max.x, 540 - 60, 0.01);
}

TEST_F(SafeAreaTest, APanelFollowsTheNotchAndABorderReachesBackIntoIt) {
    GameObject& canvas = Build(R"({"Template": "canvas", "Children": [
        {"Name": "Tall", "Components": {"SafeArea": {"ConformY": false}}},
        {"Name": "Safe", "Components": {"SafeArea": {}}, "Children": [
          {"Name": "Whole", "Components": {"SafeAreaBorder": {"SafeAreaContent": "Inner"}}, "Children": [{"Name": "Inner"}]},
          {"Name": "Bar", "Rect": {"Anchor": "TopEdge", "Size": [0, 200]},
           "Components": {"SafeAreaBorder": {"Down": false, "Left": false, "Right": false}}}]}]})");
    const auto expectRows = [&](const char* name, float bottom, float top) {
        const Rect bounds = canvas.Find(name)->GetRect()->WorldBounds();
        EXPECT_NEAR(bounds.Min.y, bottom, 0.01) << name;
        EXPECT_NEAR(bounds.Max.y, top, 0.01) << name;
    };
    Frames();
    // The starting point without margins, where the safe area is the whole screen.
    expectRows("Safe", 0, 960);
    expectRows("Bar", 860, 960);

    Screen::SetUnsafeMargins({.Top = 60, .Bottom = 20});
    Frames();
    // The safe area now runs from 20 to 960 - 60 = 900. Tall ignores the vertical margins, and
    // Whole reaches back to both screen edges while its named content, Inner, stays inside the
    // safe area.
    expectRows("Safe", 20, 900);
    expectRows("Tall", 0, 960);
    expectRows("Whole", 0, 960);
    expectRows("Inner", 20, 900);
    // The bar is centred on the safe area's top edge, so half of its 200 hangs below it: 900 - 100
    // = 800. Its border extends upwards only, and ends at the screen's edge.
    expectRows("Bar", 800, 960);
}

TEST_F(SafeAreaTest, WithoutARectangleItRemovesItsObject) {
    // A Ref turns false once its object is destroyed, so it can still be asked after the frame; a
    // plain pointer could not.
    const Ref object = &Make<SafeArea>().Owner();
    ExpectError("Cannot apply safe area - no RectTransform found on SafeArea");
    Frames();
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace TalwickSdk
