/*
 * Checks the way from markup to placed letters: tags are read, letters decoded, and the pieces
 * laid out in a box by wrapping and shrinking. Some tests build a TextLayout directly; others go
 * through RichText, which must notice changes to its markup and style.
 */
#include "engine/render/rich_text.h"

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using RichTextTest = EngineTest;

TEST_F(RichTextTest, KnownTagsVanishAndAllElseShows) {
    // A tag that is unknown or has a bad value stays visible as text, as does a lone angle
    // bracket. Closing tags vanish even with nothing open, and a carriage return is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#ff0000>a</color><size=140%>b", "ab"},
        {R"(<sprite name=coin> <sprite name="gem">)", "[coin] [gem]"},
        {"<b>a</b>", "<b>a</b>"},
        {"1 < 2 <color=red>> 0<", "1 < 2 > 0<"},
        {"<color=none><size=-5><size=nan>", "<color=none><size=-5><size=nan>"},
        {"</size></color>Grüße\r\n", "Grüße\n"},
    };
    for (const auto& [markup, plain] : cases) {
        RichText text;
        text.Markup = markup;
        EXPECT_EQ(text.PlainText(), plain);
    }
}

TEST_F(RichTextTest, TagsNestAndLettersAreDecoded) {
    // The last byte begins a two-byte UTF-8 letter that never ends, so it becomes U+FFFD. By then
    // both inner tags are closed, and it is red at size 40 again.
    const TextLayout text("<color=red>ü<size=50%><color=cyan>€</color></size>\xC3", {.Size = 40}, {});
    const auto& pieces = text.Pieces();
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_TRUE(pieces[0].Letter == U'ü' && pieces[1].Letter == U'€' && pieces[2].Letter == U'\uFFFD');
    EXPECT_EQ(pieces[1].Size, 20);
    EXPECT_EQ(pieces[1].Tint, Color::Parse("cyan"));
    EXPECT_EQ(pieces[2].Size, 40);
    EXPECT_EQ(pieces[2].Tint, Color::Parse("red"));
}

TEST_F(RichTextTest, NumbersOfOneLengthHaveOneWidth) {
    EXPECT_EQ(TextLayout("111.71K", {}, {}).Size(), TextLayout("804.09K", {}, {}).Size());
}

TEST_F(RichTextTest, WrapsFirstThenShrinksAndOnlyThenSplitsAWord) {
    const float word = TextLayout("Bakery", {}, {}).Size().x;

    // A height of 0 sets no limit.
    const TextLayout wrapped("Bakery Bakery\nBakery", {}, {word, 0});
    EXPECT_EQ(wrapped.LineCount(), 3);
    EXPECT_EQ(wrapped.Style().Size, 40);

    // A line is as high as its font size: two lines at 40 need 80, so the size falls to about 30.
    // The lower bound below makes sure it shrinks no further than needed.
    const TextLayout low("Bakery Bakery", {}, {word, 60});
    EXPECT_LE(low.Size().y, 60.1);
    EXPECT_GT(low.Size().y, 58);

    const TextLayout narrow("Bakery", {}, {word / 2, 0});
    EXPECT_EQ(narrow.LineCount(), 1);
    EXPECT_NEAR(narrow.Style().Size, 20, 0.5);

    // The width fits no letter, so the size stops at its minimum and the word breaks into six
    // lines. These need 6 * 30 = 180 of a height of 40, hence the overflow.
    const TextLayout hopeless("Bakery", {.MinSize = 30}, {1, 40});
    EXPECT_EQ(hopeless.Style().Size, 30);
    EXPECT_EQ(hopeless.LineCount(), 6);
    EXPECT_TRUE(hopeless.Overflows());
}

TEST_F(RichTextTest, FitsTheSizeItAsksForAndNoticesChanges) {
    RichText text;
    text.Markup = "Warm from the oven";
    // Three quarters of the width of the single line forces a second one.
    const Vec2 box = text.PreferredSize(text.PreferredSize().x * 0.75F);
    EXPECT_EQ(text.Layout(box).Style().Size, 40);
    EXPECT_EQ(text.Layout(box).LineCount(), 2);
    text.Markup = "Hot";
    EXPECT_EQ(text.Layout(box).LineCount(), 1);
    text.Style.Size = 20;
    EXPECT_EQ(text.Layout(box).Size().y, 20);
}

TEST_F(RichTextTest, SpritesComeThroughTheLookupAndAMissingOneIsLeftOut) {
    // The lookup is static and so serves layouts built without a RichText. It turns the name in
    // the tag into an asset key.
    RichText::SetSpriteLookup([](const std::string& key) { return Assets::TryGet<Sprite>("test_" + key); });
    const TextLayout text("<sprite name=flag><sprite name=absent>5", {}, {});
    ASSERT_EQ(text.Pieces().size(), 2U);
    EXPECT_EQ(text.Pieces()[0].Picture.Key(), "test_flag");
    EXPECT_GE(text.Pieces()[1].Position.x, text.Pieces()[0].PictureArea().Max.x);
    EXPECT_TRUE(Logged("absent"));
}

}  // namespace
}  // namespace Engine
