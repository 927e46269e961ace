/*
 * Opens the cheat console by simulated text, touches and keys, presses its controls by name, and
 * checks what reaches the player's balances, the clock, the scene and the log view. Input is only
 * queued by the helpers, which then run frames so that it takes effect. The console is looked up
 * anew through CheatsManager each time, so the tests keep working after a scene reload replaces
 * it.
 */
#include "engine/core/clock.h"
#include "engine/render/markup.h"
#include "engine/ui/text.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/presentation/console/cheats_manager.h"
#include "tests/support/sdk_test.h"
#include "tests/support/touch.h"

using namespace TalwickSdk;

namespace {

class ConsoleTest : public SdkTest {
protected:
    ConsoleTest() {
        // Two items are configured so that granting one depends on the choice made in the console.
        StartSdk(
            R"({"items": [{"ItemName": "hat", "IsStackable": true}, {"ItemName": "gem", "IsStackable": true}]})");
        Scenes::LoadNow("console_trial");
        Load<ItemsManager>();
    }

    static GameObject& Console() { return CheatsManager::Instance()->Owner(); }
    // A console that has not been opened since its scene was loaded has no child yet, so the count
    // is checked before the child is touched.
    static bool IsOpen() { return Console().ChildCount() == 1 && Console().Child(0).ActiveSelf(); }

    void Type(std::string text) {
        Input::QueueText(std::move(text));
        Frames(2);
    }

    void Press(std::string_view name) {
        // Gives whatever the previous step opened or changed time to appear before the control is
        // looked up.
        Frames(2);
        Tap(Game(), *Ref(Scenes::Root().Find(name)));
        Frames(2);
    }

    // The fingers go down together, move together and lift together, so they count as one gesture.
    // A negative distance swipes down.
    void SwipeUp(float pixels, int fingers) {
        for (int finger = 0; finger < fingers; ++finger) Input::QueueTouchDown({10, 300}, finger);
        Frames(2);
        for (int finger = 0; finger < fingers; ++finger) Input::QueueTouchMove({10, 300 + pixels}, finger);
        Frames(2);
        for (int finger = 0; finger < fingers; ++finger) Input::QueueTouchUp({10, 300 + pixels}, finger);
        Frames(3);
    }
};

// The character opens the console only when typed alone, and the swipe needs three fingers and
// more than 500 pixels upwards; 600 is enough. The key is held for five frames, which must not
// close the console again.
TEST_F(ConsoleTest, OpensInThreeWaysAndNoOther) {
    const std::pair<std::function<void()>, bool> attempts[] = {
        {[&] { Type("ºa"); }, false},
        {[&] { Type("º"); }, true},
        {[&] { SwipeUp(500, 3); }, false},
        {[&] { SwipeUp(-600, 3); }, false},
        {[&] { SwipeUp(600, 2); }, false},
        {[&] { SwipeUp(600, 3); }, true},
        {[&] {
             Input::QueueKey(Key::BackQuote, true);
             Frames(5);
             Input::QueueKey(Key::BackQuote, false);
         },
         true},
    };
    for (const auto& attempt : attempts) {
        attempt.first();
        ASSERT_EQ(IsOpen(), attempt.second) << &attempt - attempts;
        // The next attempt must start from a closed console, or it would seem to succeed by
        // itself.
        if (IsOpen()) Press("Close");
    }
}

TEST_F(ConsoleTest, GrantsWholePositiveAmountsAndSetsTheSpeed) {
    Type("º");
    Press("CurrencyAmount");
    Type("25");
    Press("GiveResources");
    // An amount of .5 is not a whole number and grants nothing, so the balance stays at 25.
    Press("CurrencyAmount");
    Type(".5");
    Press("GiveResources");
    EXPECT_EQ(Player().GetCurrencyBalance("hard", "MainGame"), 25);

    Press("Body/Items");
    // Gem is the second item configured, so a console that ignored the choice and gave the first
    // would fail here.
    Press("gem");
    Press("ItemAmount");
    Type("3");
    Press("GiveItems");
    EXPECT_EQ(Player().GetItemBalance("gem", "MainGame"), 3);

    Press("TimeScales");
    Press("2");
    Press("ApplyTimeScale");
    EXPECT_EQ(Time::Scale(), 2);
    // Resetting takes effect at once, without pressing ApplyTimeScale.
    Press("ResetTimeScale");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ConsoleTest, SkippingWithReloadOnReloadsTheSceneThatIsShowing) {
    Type("º");
    Press("SkipAllTutorials");
    EXPECT_TRUE(IsOpen());
    // The first skip came without this switch and left the console open.
    Press("Reload");
    Press("SkipAllTutorials");
    Frames(5);
    EXPECT_EQ(TalwickSceneManager::GetActiveScene(), "console_trial");
    // The scene's name is the same before and after, so the missing child is what proves the
    // reload: this is a new console, not yet opened.
    EXPECT_EQ(Console().ChildCount(), 0);
}

TEST_F(ConsoleTest, TheLogKeepsWholeColoursShowsOtherMarkupLiterallyAndForgetsOldLines) {
    Log::Info("oldest");
    // Together with the two lines below, 1002 lines follow the oldest one, which must have been
    // dropped by then.
    for (int line = 0; line < 1000; ++line) Log::Info("filler");
    Log::Warning("<size=900>big <sprite name=x></color>");
    // Only complete colour pairs act as markup. The <b> inside the red pair and the blue tag that
    // is never closed must appear as typed, like the stray closing tag above.
    Log::Info("<color=green>Saved</color> <color=red>as <b></color> <color=blue>open");
    Type("º");
    Press("ToggleLog");

    const std::string markup = Console().Find("Lines")->Get<Text>()->GetText();
    std::string shown;
    std::string green;
    // Reads the text through the markup parser, so that the checks see the letters and tints a
    // reader would, not the tags.
    for (const MarkedLetter& letter : ParseMarkup(markup, 28)) {
        shown += static_cast<char>(letter.Letter);
        if (letter.Tint == Color::Parse("green")) green += static_cast<char>(letter.Letter);
    }
    EXPECT_THAT(shown, testing::HasSubstr(" [Warning]: <size=900>big <sprite name=x></color>"));
    EXPECT_THAT(shown, testing::HasSubstr(" [Log]: Saved as <b> <color=blue>open"));
    EXPECT_EQ(green, "Saved");
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("oldest")));
}

}  // namespace
