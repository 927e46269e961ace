/*
 * Checks where layouts put their children and how large fitters make their boxes. One helper
 * builds a box with three differing children and another writes their places as text, so that a
 * whole arrangement is compared in one string. Further tests change a built box, or nest fitters
 * around wrapped text, and let frames run before they look.
 */
#include <fmt/format.h>

#include "engine/ui/layouts.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class LayoutTest : public EngineTest {
protected:
    /// 400 x 200, with three children of 100 x 50 that want different things.
    static GameObject& Box(std::string_view components) {
        // The components are bare JSON members, set between the braces that the tripled ones
        // leave. The children are an argument too, so their braces are not doubled.
        return Build(fmt::format(
            R"({{"Rect": {{"Size": [400, 200]}}, "Components": {{{}}}, "Children": {}}})", components, R"([
            {"Rect": {"Size": [100, 50]}, "Components": {"LayoutElement": {"MinWidth": 20, "PreferredWidth": 60}}},
            {"Rect": {"Size": [100, 50]}, "Components": {"LayoutElement": {"PreferredWidth": 40, "FlexibleWidth": 1}}},
            {"Rect": {"Size": [100, 50]}, "Components": {"LayoutElement": {"MinWidth": 100}}}])"));
    }

    /// "left,top widthxheight" of each child, from the box's top left.
    static std::string Places(const GameObject& box) {
        const Rect outer = box.GetRect()->WorldBounds();
        std::string places;
        for (const GameObject* child : box.Children()) {
            const Rect r = child->GetRect()->WorldBounds();
            // World y grows upwards, so the distance from the top is the difference of the upper
            // edges. The g format drops trailing zeros, which keeps whole numbers short.
            places += fmt::format("{:g},{:g} {:g}x{:g}; ", r.Min.x - outer.Min.x, outer.Max.y - r.Max.y,
                                  r.Size().x, r.Size().y);
        }
        return places;
    }
};

// Spacing 10 makes a row of 320, and half of the 80 left over puts it at 40. At the bottom right,
// paddings of 5 and 8 give x = 400 - 5 - 300 = 95 and y = 200 - 8 - 50 = 142. ExpandWidth shares
// the 360 beside the padding into slots of 120 and centres each child of 100 in its own, 10 from
// the slot's left.
TEST_F(LayoutTest, SettingsGiveThesePlaces) {
    // ControlWidth starts from the preferred widths 60, 40 and 100, the last being a minimum, and
    // gives the 200 left over to the flexible child: 240. With only 160 to share, widths lie
    // between the minimums, 120 in all, and the preferred 200. That is halfway, so 20 to 60
    // becomes 40, 0 to 40 becomes 20, and 100 stays.
    const std::pair<std::string, std::string> cases[] = {
        {R"("HorizontalLayout": {"Spacing": 10})", "40,75 100x50; 150,75 100x50; 260,75 100x50; "},
        {R"("HorizontalLayout": {"ChildAlignment": "BottomRight", "Padding": [0, 0, 5, 8]})",
         "95,142 100x50; 195,142 100x50; 295,142 100x50; "},
        {R"("HorizontalLayout": {"ControlWidth": true})", "0,75 60x50; 60,75 240x50; 300,75 100x50; "},
        {R"("HorizontalLayout": {"ControlWidth": true, "Padding": [0, 0, 240, 0]})",
         "0,75 40x50; 40,75 20x50; 60,75 100x50; "},
        {R"("HorizontalLayout": {"ExpandWidth": true, "Padding": [40, 0, 0, 0]})",
         "50,75 100x50; 170,75 100x50; 290,75 100x50; "},
        {R"("VerticalLayout": {"ChildAlignment": "Top", "ControlWidth": true})",
         "170,0 60x50; 0,50 400x50; 150,100 100x50; "},
        {R"("GridLayout": {"CellSize": [150, 60], "Spacing": [20, 10]})",
         "40,35 150x60; 210,35 150x60; 40,105 150x60; "},
        {R"("GridLayout": {"CellSize": [150, 60], "Rows": 1, "ChildAlignment": "TopLeft"})",
         "0,0 150x60; 150,0 150x60; 300,0 150x60; "}};
    // In the first grid two cells and a gap take 320 of 400 and a third would not fit, so it
    // starts a second row at the left of the block. Rows set to 1 keeps all three in line, though
    // 450 is wider than the box.
    for (const auto& [components, places] : cases) EXPECT_EQ(Places(Box(components)), places) << components;
}

TEST_F(LayoutTest, ItFollowsChangesButLeavesAMovedChildAloneUntilThen) {
    GameObject& box = Box(R"("HorizontalLayout": {}, "ContentSizeFitter": {"Horizontal": "Preferred"})");
    RectTransform& first = *box.Child(0).GetRect();
    first.SetAnchoredPosition(first.AnchoredPosition() + Vec2(7, 0));
    Frames();
    EXPECT_THAT(Places(box), testing::StartsWith("7,75"));

    box.Child(1).DestroyNow();
    Frames();
    EXPECT_EQ(box.GetRect()->Size().x, 200);
    // The removal shrinks the box to 2 x 100 and moves the last child up to 100, yet the first
    // keeps the 7 it was moved by. Only Rebuild puts it back to 0.
    EXPECT_EQ(Places(box), "7,75 100x50; 100,75 100x50; ");
    box.Get<Layout>()->Rebuild();
    EXPECT_THAT(Places(box), testing::StartsWith("0,75"));
}

TEST_F(LayoutTest, WrappedTextGrowsANestOfFittersWithinOneFrame) {
    GameObject& outer = Build(R"({"Rect": {"Size": [300, 10]},
        "Components": {"VerticalLayout": {"Padding": 10, "ControlWidth": true, "ExpandWidth": true},
                       "ContentSizeFitter": {"Vertical": "Preferred"}},
        "Children": [{"Template": "text_body", "Components": {"ContentSizeFitter": {"Vertical": "Preferred"}}}]})");
    Text& text = *outer.GetInChildren<Text>();
    text.SetText("A text that is much too long to stand on a single line");
    // Sizes depend on each other in turn: the box's width gives the text's width, that gives the
    // line breaks and the text's height, and that gives the box's height.
    Frames();

    const TextLayout& shown = text.Content.Layout(text.GetRect()->Size());
    EXPECT_GT(shown.LineCount(), 2);
    // The text must have grown in height and not been shrunk to fit.
    EXPECT_EQ(shown.Style().Size, text.Content.Style.Size);
    // The padding of 10 above and below makes the 20.
    EXPECT_EQ(outer.GetRect()->Size().y, text.GetRect()->Size().y + 20);
}

}  // namespace
}  // namespace Engine
