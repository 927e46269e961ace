/*
 * Checks how numbers, times, costs and percentages turn into text. TextFormat is tested on its own
 * as plain functions, while most FormatHelper cases need StartSdk first, since the helper is a
 * manager. The tables favour values next to a limit, where rounding or the choice of a unit could
 * tip the wrong way.
 */
#include "sdk/economy/costs/costs.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/presentation/localization/localization.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(TextFormatTest, Patterns) {
    // Rounding goes by the decimal digits and away from zero at a half: 1.005 is stored slightly
    // too low and still gives 1.01, and -2.5 gives -3. A result of zero loses its minus sign. A
    // carry can move the exponent, as 9.96e27 rounds to 10.0e27 and is written 1e28. With no
    // pattern, 15 digits are kept, which hides the error in 0.1 + 0.2.
    const std::tuple<double, const char*, const char*> cases[] = {{1.005, "0.00", "1.01"},
                                                                  {2.5, "0", "3"},
                                                                  {-2.5, "0", "-3"},
                                                                  {-0.4, "#,##0", "0"},
                                                                  {0.5, "0", "1"},
                                                                  {0.004, "0.00", "0.00"},
                                                                  {0.995, "0.##", "1"},
                                                                  {0.25, "#.##", ".25"},
                                                                  {999999.5, "#,##0", "1,000,000"},
                                                                  {7, "00", "07"},
                                                                  {1.5, "x0.#", "x1.5"},
                                                                  {0.256, "0%", "26%"},
                                                                  {9.96e27, "0.#e0", "1e28"},
                                                                  {0, "0.#e0", "0e0"},
                                                                  {0.00123, "0.#e0", "1.2e-3"},
                                                                  {1234.5, "n0", "1,235"},
                                                                  {1234.5, "F1", "1234.5"},
                                                                  {0.35, "P", "35.00%"},
                                                                  {1234.5, "E2", "1.23E+003"},
                                                                  {0.1 + 0.2, "", "0.3"},
                                                                  {1e15, "", "1E+15"},
                                                                  {123456789012345, "", "123456789012345"},
                                                                  {0.0001, "", "0.0001"},
                                                                  {0.00001, "", "1E-05"},
                                                                  {-Infinity, "n0", "-Infinity"},
                                                                  {std::nan(""), "P", "NaN"}};
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(TextFormat::Number(value, pattern), text) << pattern;
    // Formatted as a float: widened to a double, the same value would show digits after the 0.1.
    EXPECT_EQ(TextFormat::Single(0.1F), "0.1");
    // The lowest value has no positive counterpart in 64 bits, so negating it first would
    // overflow.
    EXPECT_EQ(TextFormat::Integer(INT64_MIN, "n0"), "-9,223,372,036,854,775,808");
}

TEST(TextFormatTest, CompositeTextsFillWhatTheyCanAndKeepTheRest) {
    // Doubled braces stand for one, so the three around 2 give a brace and then the value. A width
    // of 4 pads on the left, -4 on the right.
    EXPECT_EQ(TextFormat::Format("{1} {0:n0} {{{2}}} [{1,4}|{1,-4}]", 12345, "ab", true),
              "ab 12,345 {True} [  ab|ab  ]");
    // Broken braces, an index without an argument and widths out of range come back unchanged. The
    // last width is the lowest int, which cannot be negated.
    for (const char* faulty :
         {"{", "}", "{0", "{}", "{1}", "{-1}", "{x}", "{0,9999999}", "{0,-2147483648}"}) {
        EXPECT_EQ(TextFormat::Format(faulty, 5), faulty);
    }
}

using FormatHelperTest = SdkTest;

TEST_F(FormatHelperTest, Numbers) {
    StartSdk();
    // The unit is chosen before rounding: 999.6 is below 1000 and becomes "1000", not "1k", and
    // 999950 becomes "1000k". Negative numbers get no unit, and from 1e27 on the exponent takes
    // over.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {-1500, "-1,500"}, {999, "999"},          {999.6, "1000"},   {1000, "1k"},
        {1234, "1.23k"},   {12345, "12.3k"},  {123456, "123k"},      {999950, "1000k"}, {1500000, "1.5M"},
        {9.99e26, "999S"}, {1e27, "1e27"},    {Infinity, "Infinity"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatHelper::Instance()->FormatNumber(value, "unknown"), text);
}

TEST_F(FormatHelperTest, TimersAndCosts) {
    StartSdk();
    FormatHelper& format = *FormatHelper::Instance();
    // Two units at most, the rest is cut off: 86399 drops its 59 seconds. For -90 the whole minute
    // is not shown and the remainder keeps its sign.
    const std::pair<int, const char*> cases[] = {
        {59, "59s"}, {60, "1m 0s"}, {86399, "23h 59m"}, {90061, "1d 1h"}, {-90, "-30s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(format.FormatTimer(seconds), text);
    // Infinity does not fit an int and is treated as the lowest one.
    EXPECT_EQ(format.FormatTimer(Infinity), format.FormatTimer(INT32_MIN));

    const CurrencyCost gems("hard", 1500);
    const ItemCost cards("card", 3);
    EXPECT_EQ(format.FormatCost(&gems), R"(<sprite name="hard">1.5k)");
    // An item cost shows just its amount; the sprite belongs to currencies.
    EXPECT_EQ(format.FormatCost(&cards), "3");
    EXPECT_EQ(format.FormatCost(nullptr), "Free");
}

TEST_F(FormatHelperTest, APercentageTakesItsSignAsItsLanguageWritesIt) {
    // Called before StartSdk on purpose: with no language loaded the sign follows the number
    // directly.
    EXPECT_EQ(FormatHelper::WithPercentSign("35"), "35%") << "before the texts are loaded";
    StartSdk();
    EXPECT_EQ(FormatHelper::WithPercentSign("35.00"), "35.00%");
    ASSERT_TRUE(Localization::SelectLanguage("German"));
    // German puts a no-break space before the sign, so that a line cannot end between the two.
    EXPECT_EQ(FormatHelper::WithPercentSign("0"), "0\u00a0%");
    EXPECT_EQ(FormatHelper::WithPercentSign("1.5k"), "1.5k\u00a0%") << "the number keeps its own form";
}

}  // namespace
