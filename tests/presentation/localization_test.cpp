/*
 * Feeds CSV tables to the localization and checks which text comes back for a key as languages are
 * selected, merged, replaced or missing. Table and language are static state shared by the calls:
 * LoadCSV fills the table, SelectLanguage picks the column, and Get and Format read from it.
 * Listeners of onLocalize, and labels with UILocalize, follow the changes.
 */
#include "sdk/presentation/localization/localization.h"

#include "engine/ui/text.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/presentation/localization/byte_reader.h"
#include "tests/support/engine_test.h"

using namespace TalwickSdk;

namespace {

// The row "only" lacks its German text, and "broken" holds placeholders that cannot be filled, for
// the fallback checks.
constexpr const char* Table =
    "KEY,English,German\nhello,Hi,Hallo\nonly,Only,\nbroken,{1} of {,x\ncurrency_gold_cost,{0} Gold,{0} "
    "Gold\n";

using LocalizationTest = EngineTest;

TEST(ByteReaderTest, CutsRecordsIntoCells) {
    // A comma at the end adds no empty cell, but one in the middle does. Blank characters before
    // the record are skipped, and a written \n becomes a line break. Inside quotes, commas and
    // line breaks belong to the cell, doubled quotes stand for one, and a carriage return counts
    // as a line break of its own.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"a,b,", {"a", "b"}},
        {"a,,c", {"a", "", "c"}},
        {"\n\t\täpfel,b\\nc", {"äpfel", "b\nc"}},
        {R"("a, ""b""",c,"d")", {R"(a, "b")", "c", "d"}},
        {"a,\"b\nc\",d", {"a", "b\nc", "d"}},
        {"a,\"b\r\nc\"", {"a", "b\n\nc"}},
    };
    for (const auto& [text, cells] : cases) EXPECT_EQ(ByteReader(text).ReadCSV(), cells) << text;
    // A quote still open at the end of the text yields no record at all, not a partial one.
    EXPECT_FALSE(ByteReader("a,\"never closed\nb").ReadCSV());
}

TEST_F(LocalizationTest, TextsFallBackAndNeverThrow) {
    ASSERT_TRUE(Localization::LoadCSV(Table));
    ASSERT_TRUE(Localization::SelectLanguage("German"));
    EXPECT_EQ(Localization::Get("hello"), "Hallo");
    // A text missing in German comes from English, and an unknown key answers with itself.
    EXPECT_EQ(Localization::Get("only"), "Only");
    EXPECT_EQ(Localization::Get("unknown"), "unknown");

    // A failed selection must leave the language and its texts as they were.
    EXPECT_FALSE(Localization::SelectLanguage("Klingon"));
    EXPECT_FALSE(Localization::LoadAndSelect("Klingon"));
    EXPECT_EQ(Localization::language(), "German");
    EXPECT_EQ(Localization::Get("hello"), "Hallo");

    // The replacement is made under German but outlasts the change to English. Replacing with an
    // empty text removes it and brings back the table's own.
    Localization::ReplaceKey("hello", "Ahoy");
    Localization::SelectLanguage("English");
    EXPECT_EQ(Localization::Get("hello"), "Ahoy");
    Localization::ReplaceKey("hello", "");
    EXPECT_EQ(Localization::Get("hello"), "Hi");
    // There is no argument 1 and the last brace is never closed, so the text comes back
    // unformatted instead of throwing.
    EXPECT_EQ(Localization::Format("broken", 5), "{1} of {");

    CurrencyCost cost;
    cost.CurrencyKey = "gold";
    cost.Amount = 10;
    // The key is put together from the currency: "gold" leads to currency_gold_cost, whose {0}
    // takes the 10.
    EXPECT_EQ(Localization::GetLocalizedCostAmount(&cost), "10 Gold");
}

TEST_F(LocalizationTest, AMergeAddsLanguagesAndKeepsOtherTexts) {
    Localization::LoadCSV(Table);
    Localization::SelectLanguage("German");
    // The columns stand in another order than in the first table, so they must be matched by their
    // header. The row has no English cell, and German stays selected.
    Localization::LoadCSV("KEY,French,English\nhello,Salut\n", /*merge=*/true);
    EXPECT_EQ(Localization::Get("hello"), "Hallo");
    Localization::SelectLanguage("French");
    EXPECT_EQ(Localization::Get("hello"), "Salut");
    EXPECT_EQ(Localization::Get("only"), "Only");
}

TEST_F(LocalizationTest, TheFirstLanguageIsTheStoredOneThenTheDevicesThenEnglish) {
    // Each case holds the stored language, the device's locale and the expected choice. A stored
    // name that is unknown leads straight to English, even on a German device.
    const std::array<const char*, 3> cases[] = {{"", "de_DE", "German"},
                                                {"English", "de_DE", "English"},
                                                {"Klingon", "de_DE", "English"},
                                                {"", "fi_FI", "English"}};
    for (const auto& [stored, locale, expected] : cases) {
        Restart();
        if (*stored != '\0') Platform::Preferences::SetString("Language", stored);
        Platform::Device::Simulated().LocaleName = locale;
        // Asking for a text from within the load must not start another one. The listener has to
        // be there before HasData, which sets off the first load.
        Localization::onLocalize.Subscribe(this, [] { Localization::Get("asked during the load"); });
        ASSERT_TRUE(Localization::HasData());
        EXPECT_EQ(Localization::language(), expected);
        // The choice is written back, so an unknown stored name is replaced.
        EXPECT_EQ(Platform::Preferences::GetString("Language"), expected);
    }
}

TEST_F(LocalizationTest, WhatListenersSubscribeAndCancelDuringALoadStaysSo) {
    std::string heard;
    // Declared before it is assigned, because the listener cancels it from inside its own call.
    Subscription first;
    first = Localization::onLocalize.Subscribe(this, [&] {
        heard += "first ";
        first.Cancel();
        Localization::onLocalize.Subscribe(this, [&] { heard += "second "; });
    });
    Localization::LoadCSV(Table);
    Localization::SelectLanguage("German");
    // Over both calls each listener is heard once: the first cancelled itself, and the second,
    // added while the first was being called, stays.
    EXPECT_EQ(heard, "first second ");
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageAndCatchesUpWhenShownAgain) {
    Localization::LoadCSV(Table);
    Localization::SelectLanguage("English");
    GameObject& label = Build(R"({"Rect": {}, "Components": {"Text": {"Text": "hello"}, "UILocalize": {}}})");
    // The label takes its key from the text it starts with, since UILocalize is given none.
    Frames();
    Localization::SelectLanguage("German");
    EXPECT_EQ(label.Get<Text>()->GetText(), "Hallo");

    label.SetActive(false);
    Localization::SelectLanguage("English");
    // The label missed the change while inactive and must catch up on activation, without waiting
    // for a frame.
    label.SetActive(true);
    EXPECT_EQ(label.Get<Text>()->GetText(), "Hi");
}

}  // namespace
