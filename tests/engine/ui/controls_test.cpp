/*
 * Exercises the controls as a player would: templates are built on a canvas, touches, text and
 * keys are delivered to the game, and the state of the controls is compared. Canvas::Raycast shows
 * directly which object a touch would reach. Positions of touches are pixels, while sizes and
 * offsets of controls are canvas units, half a pixel each on the usual screen. Input is queued
 * first and takes effect when it is delivered, so the order of queueing matters.
 */
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/support/engine_test.h"
#include "tests/support/touch.h"

namespace Engine {
namespace {

// The centre of the 540 x 960 screen, where the templates put their control unless told otherwise.
constexpr Vec2 Middle{270, 480};

class ControlsTest : public EngineTest {
protected:
    // Takes the children as JSON objects parted by commas. Only the braces of the format string
    // are doubled; those in the argument pass through as they are.
    static GameObject& OnCanvas(std::string_view children) {
        return Build(fmt::format(R"({{"Template": "canvas", "Children": [{}]}})", children));
    }
    // Builds the template under a new, empty canvas. Its root must have a T, as the result of Get
    // is dereferenced unchecked.
    template <class T>
    static T& From(const std::string& key) {
        return *Instantiate(key, &OnCanvas(""))->Get<T>();
    }
    // Gives an empty string when nothing is hit, so a miss shows up as a failed comparison and not
    // as a crash.
    static std::string HitInTheMiddle() {
        const GameObject* hit = Canvas::Raycast(Middle);
        return hit != nullptr ? hit->Name : "";
    }
};

TEST_F(ControlsTest, TheReferenceSizeFitsEveryScreen) {
    const RectTransform& canvas = *OnCanvas("").GetRect();
    // The scale is the smaller of width / 1080 and height / 1920, so the reference size fits and
    // the longer side gains units. For 720 x 960 that is 0.5 and not 0.67, which makes 1440 x 1920
    // units.
    const std::pair<Vec2, Vec2> cases[] = {
        {{540, 960}, {1080, 1920}}, {{540, 1200}, {1080, 2400}}, {{720, 960}, {1440, 1920}}};
    for (const auto& [screen, units] : cases) {
        Screen::SetSize(screen);
        Frames();
        EXPECT_EQ(canvas.Size(), units);
        EXPECT_EQ(canvas.WorldBounds(), (Rect{{}, screen}));
    }
}

TEST_F(ControlsTest, OnlyWhatIsThereToBeTouchedCoversAButton) {
    // Pairs of what is laid over the button and the name then hit. Only an enabled image that is a
    // raycast target covers it. The others let the touch through: no raycast target, a disabled
    // image, a scale of 0, a group that blocks no raycasts, a disabled canvas, and a mask at the
    // top that cuts a huge button off before the middle.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Components": {"Image": {"RaycastTarget": true}})", "Cover"},
        {R"("Components": {"Image": {}, "Text": {}})", "Button"},
        {R"("Components": {"Image": {"RaycastTarget": true, "Enabled": false}})", "Button"},
        {R"("Scale": 0, "Components": {"Button": {}})", "Button"},
        {R"("Components": {"Button": {}, "CanvasGroup": {"BlocksRaycasts": false}})", "Button"},
        {R"("Components": {"Button": {}, "Canvas": {"Enabled": false}})", "Button"},
        {R"("Rect": {"Anchor": "Top"}, "Components": {"RectMask": {}}, "Children": [
            {"Rect": {"Size": [5000, 5000]}, "Components": {"Button": {}}}])",
         "Button"}};
    for (const auto& [cover, expected] : cases) {
        GameObject& canvas = OnCanvas(R"({"Template": "button"}, {"Name": "Cover", )" + cover + "}");
        EXPECT_EQ(HitInTheMiddle(), expected) << cover;
        // Otherwise the next case would be tested with this canvas still in the scene.
        canvas.DestroyNow();
    }
}

TEST_F(ControlsTest, SortOrderComesBeforeSceneOrder) {
    Canvas& first = *OnCanvas(R"({"Name": "First", "Template": "button"})").Get<Canvas>();
    OnCanvas(R"({"Name": "Second", "Template": "button"})");
    EXPECT_EQ(HitInTheMiddle(), "Second");
    // With equal orders the canvas built later is hit; a higher order outweighs that.
    first.SortOrder = 1;
    EXPECT_EQ(HitInTheMiddle(), "First");
}

TEST_F(ControlsTest, AButtonIgnoresTapsWhileItOrItsGroupIsOff) {
    auto& button = From<Button>("button");
    int clicks = 0;
    int presses = 0;
    button.OnClick.Subscribe(this, [&] { ++clicks; });
    Control::OnAnyPressed.Subscribe(this, [&] { ++presses; });

    button.SetInteractable(false);
    EXPECT_TRUE(button.Owner().Get<Image>()->IsDimmed());
    Tap(Game(), Middle);
    // Switched on again before the group is switched off, so that the second tap tests the group
    // alone.
    button.SetInteractable(true);
    auto& group = button.Owner().Parent()->Add<CanvasGroup>();
    group.Interactable = false;
    Tap(Game(), Middle);
    // The sum covers both taps: neither a click nor the press event shared by all controls may
    // have come through.
    EXPECT_EQ(clicks + presses, 0);

    group.Interactable = true;
    Tap(Game(), Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
}

TEST_F(ControlsTest, AClickEventCanBeSetAsideWholeAndPutBack) {
    GameObject& canvas = OnCanvas(R"({"Template": "button",
        "Components": {"Button": {"OnClick": {"Call": "Label.SetText", "With": "bound"}}}})");
    Button& button = *canvas.GetInChildren<Button>();
    Text& label = *canvas.GetInChildren<Text>();
    button.OnClick.Subscribe(this, [&] { label.SetText(label.GetText() + " subscribed"); });

    // Takes the whole event, the call bound in the JSON as well as the subscriber, and leaves an
    // empty one. A tap then changes nothing.
    const ClickEvent stashed = std::exchange(button.OnClick, {});
    Tap(Game(), Middle);
    EXPECT_EQ(label.GetText(), "");
    button.OnClick = stashed;
    Tap(Game(), Middle);
    // The order of the words shows that the bound call runs before the subscriber, which appends
    // to what it finds.
    EXPECT_EQ(label.GetText(), "bound subscribed");
}

TEST_F(ControlsTest, AListStealsADragFromItsButtonsCoastsAndStopsAtItsEnd) {
    auto& list = From<ScrollArea>("scroll_list");
    int clicks = 0;
    for (int i = 0; i < 40; ++i) {
        Instantiate("button", &list.Content->Owner())->Get<Button>()->OnClick.Subscribe(this, [&] {
            ++clicks;
        });
    }
    // Lets the layout place the 40 new rows; their positions are read right after.
    Frames();
    const Vec2 onRow = MiddleOf(list.Content->Owner().Child(6));
    Tap(Game(), onRow);
    EXPECT_EQ(clicks, 1);

    // The drag starts on a button that has just proved clickable. 200 pixels are 400 units, the
    // least the list must have moved.
    Swipe(Game(), onRow, onRow + Vec2(0, 200));
    const float released = list.Offset().y;
    EXPECT_GE(released, 400);
    Frames(5);
    // Still moving after the finger has gone. The tap that follows lands on the moving list and
    // must only stop it.
    EXPECT_GT(list.Offset().y, released);
    Tap(Game(), Middle);
    EXPECT_EQ(clicks, 1) << "neither the drag nor the tap that stops it is a click";

    // Far beyond any content, so the next swipe starts at the end and pulls past it; two seconds
    // later the list must have sprung back.
    list.SetOffset({0, 1e6});
    Swipe(Game(), Middle, Middle + Vec2(0, 200));
    EXPECT_GT(list.Offset().y, list.MaxOffset().y);
    Wait(2);
    EXPECT_NEAR(list.Offset().y, list.MaxOffset().y, 0.01);

    list.ScrollTo(*list.Content->Owner().Child(20).GetRect());
    EXPECT_NEAR(MiddleOf(list.Content->Owner().Child(20)).y, Middle.y, 0.1);
}

TEST_F(ControlsTest, ASliderClampsAndStretchesItsFill) {
    auto& slider = From<Slider>("progress_bar");
    // Without a least length the fill is exactly its share of 470 units: 0.5 gives 235, 7 counts
    // as 1, and -1 as 0. NaN has to come out as 0 too, which a plain clamp by comparisons would
    // let through.
    slider.MinLength = 0;
    for (const auto& [value, width] : {std::pair{0.5F, 235.0F}, {7, 470}, {-1, 0}, {std::nanf(""), 0}}) {
        slider.SetValue(value);
        EXPECT_FLOAT_EQ(slider.Fill->Size().x, width);
    }
}

TEST_F(ControlsTest, AnAnimatorPosesAtOnceCallsItsEventsAndMovesOnInRealTime) {
    GameObject& canvas = OnCanvas(R"({"Name": "Sign", "Template": "text_body", "Rect": {"Position": [0, 50]},
      "Components": {"Animator": {"States": {
        "In": {"Tracks": [{"Scale": [[0, 0], [1, 1]], "Y": [[0, 0], [1, 100, "Linear"]]}],
               "Events": [{"Time": 0.75, "Call": {"Call": "SetText", "With": "late"}}], "Next": "Idle"},
        "Idle": {"Loop": true, "Tracks": [{"Rotation": [[0, 0], [1, 10]]}]}}}}})");
    GameObject& sign = *canvas.Find("Sign");
    // With game time stopped, whatever moves below moves in real time.
    Time::SetScale(0);
    sign.Get<Animator>()->Play("In");
    // No frame has passed since Play, so the pose at time 0 must have been applied by Play itself.
    EXPECT_EQ(sign.GetTransform().LocalScale(), Vec2());

    Wait(0.5);
    // Y is added to the position the sign was built with: 50 + half of 100. The event at 0.75 is
    // still to come.
    EXPECT_NEAR(sign.GetRect()->AnchoredPosition().y, 100, 0.1);
    EXPECT_EQ(sign.Get<Text>()->GetText(), "");
    Wait(3);
    EXPECT_EQ(sign.Get<Text>()->GetText(), "late");
    EXPECT_EQ(sign.Get<Animator>()->CurrentState(), "Idle");
    // "In" ended after 1 second and led on to "Idle". That state has no Y track, so the sign is
    // back at its own 50 and not left at 150.
    EXPECT_NEAR(sign.GetRect()->AnchoredPosition().y, 50, 0.1);
}

TEST_F(ControlsTest, AToggleShowsItsState) {
    auto& toggle = From<Toggle>("toggle");
    EXPECT_FALSE(toggle.WhenOn->ActiveSelf());
    Tap(Game(), Middle);
    EXPECT_TRUE(toggle.IsOn() && toggle.WhenOn->ActiveSelf() && !toggle.WhenOff->ActiveSelf());
}

TEST_F(ControlsTest, ADropdownClosesOnAChoiceOrATapBesideIt) {
    auto& dropdown = From<Dropdown>("dropdown");
    const GameObject& canvas = *dropdown.Owner().Parent();
    dropdown.SetOptions({"hard", "points", "upgrade"});

    Tap(Game(), Middle);
    // The open list has an object named after each option. Choosing one removes the list, which
    // leaves the dropdown as the canvas's only child.
    Tap(Game(), *canvas.Find("upgrade"));
    EXPECT_EQ(dropdown.Label->GetText(), "upgrade");
    EXPECT_EQ(canvas.ChildCount(), 1);

    Tap(Game(), Middle);
    EXPECT_EQ(canvas.ChildCount(), 2);
    Tap(Game(), Vec2(5, 5));
    EXPECT_EQ(canvas.ChildCount(), 1);
    // Still the index of "upgrade", counted from 0: a tap beside the list closes it without
    // choosing.
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(ControlsTest, ATextInputTakesWholeCharactersOnlyWhileFocused) {
    auto& input = From<TextInput>("text_input");
    input.MaxLength = 3;
    // Queued ahead of the tap that gives focus, so it must be lost.
    Input::QueueText("x");
    Tap(Game(), Middle);
    // Cut to three characters, "1äö". Backspace then takes the whole "ö", two bytes in UTF-8, and
    // "2" makes it "1ä2".
    Input::QueueText("1äöü");
    Input::QueueKey(Key::Backspace, true);
    Input::QueueText("2");
    Tap(Game(), Vec2(5, 5));
    // Comes after the tap beside the field has taken the focus away, so it deletes nothing.
    Input::QueueKey(Key::Backspace, true);
    DeliverInput(Game());
    EXPECT_EQ(input.GetText(), "1ä2");
}

TEST_F(ControlsTest, InspectionListsWhatAPlayerCouldReadAndTap) {
    OnCanvas(R"(
        {"Name": "Covered", "Template": "button"},
        {"Name": "Top", "Template": "button", "Override": {"Label": {"Components": {"Text": {"Text": "<size=50%>Go"}}}}},
        {"Template": "text_body", "Components": {"Text": {"Text": "faded"}, "CanvasGroup": {"Alpha": 0}}},
        {"Template": "text_body", "Rect": {"Position": [3000, 0]}, "Components": {"Text": {"Text": "away"}}})");
    Frames();
    // Leaves just the label of the upper button, without its size tag: the first button lies
    // beneath it, one text has an alpha of 0 and the other is 3000 units off the middle.
    const auto texts = Inspection::VisibleTexts();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].Text, "Go");
    const auto tappables = Inspection::Tappables();
    ASSERT_EQ(tappables.size(), 1U);
    EXPECT_EQ(tappables[0].Object->Name, "Top");
}

}  // namespace
}  // namespace Engine
