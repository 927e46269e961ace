/*
 * Checks the small helpers around the rules: drop tables, saved Pibble values, price texts, the
 * loading screen, number and time formats, and delayed calls. The tests on RulesTest start at
 * level 0 and work with the loaded rules. Those on EngineTest need no level and make the one
 * component they use. Time passes only when a test calls Wait or Frames, so the checks in between
 * see an exact moment.
 */
#include <tuple>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/formatters/pralo_format_helper.h"
#include "game/factory/helpers/behaviour_extension.h"
#include "game/factory/helpers/small_behaviours.h"
#include "game/factory/player/current_mode.h"
#include "game/factory/startup/pralo_loading_screen_manager.h"
#include "rules_fixture.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {

TEST_F(RulesTest, BoxesOnlyDropWhatIsValid) {
    StartAtLevel(0);
    const TransactionResultModel early = Grant("bundle", 3);
    // Three bundles bring 6, two from each, and no item while the flag is not set.
    EXPECT_EQ(early.Currencies.at("hard"), 6);
    EXPECT_TRUE(early.Items.empty());

    CurrentMode::SetFlag("ready", true);
    Grant("bundle", 20);
    EXPECT_EQ(Player().GetItemBalance("later", "MainGame"), 20) << "a table of itself is never pulled";
}

TEST_F(RulesTest, AnUnreadablePibbleTableIsReplaced) {
    StartAtLevel(0);
    // Stores text that cannot be parsed. The first read must report the error and fall back to a
    // table with pibble_1 at level 1, while an unknown Pibble reads as 0.
    CurrentMode::SetText("PibbleLevel", "{broken");
    EXPECT_EQ(Pralo().GetPibbleLevel("pibble_1"), 1);
    ExpectError("deserializing");
    EXPECT_EQ(Pralo().GetPibbleLevel("drubbelo"), 0);

    // Nothing was stored yet, so the value starts out as true.
    EXPECT_TRUE(Pralo().GetPibbleRevealValue("pibble_1"));
    Pralo().SetPibbleRevealValue("pibble_1", false);
    EXPECT_FALSE(Pralo().GetPibbleRevealValue("pibble_1"));
}

TEST_F(RulesTest, PricesAreWrittenWithTheirSprites) {
    StartAtLevel(0);
    Grant("pibble_1");
    EXPECT_EQ(CostExtension::Localized(Pibbles().GetPibbleUpgradeCost("pibble_1").get(), false, 120),
              "<size=120%><sprite name=cards></size> 2 <size=120%><sprite name=heart></size> 10");

    CompositeCost both;
    both.Costs = {std::make_shared<CurrencyCost>("nuts", 3), std::make_shared<ResourceCost>("points", 2.5)};
    // The parts are joined by a space, and the sprite size falls back to 100 when none is given. A
    // currency may appear by its name instead of a sprite.
    EXPECT_EQ(CostExtension::Localized(&both, true), "nuts 3 <size=100%><sprite name=points1></size>2.5");
    EXPECT_EQ(CostExtension::Localized(nullptr), "");
    EXPECT_EQ(LocalizationExtension::GetStationName("generator_1AC"), "Oven");
}

TEST_F(RulesTest, TheLevelWonScreenGoesOnOnceAndLeavesWithTheLoadingScreen) {
    StartAtLevel(0);
    auto& screen = *Instantiate("loading_screen")->Get<PraloLoadingScreenManager>();
    screen.ToggleBackground(false);
    int continued = 0;
    screen.ShowLevelWon([&] { ++continued; });
    // Stops 0.1 seconds before the shortest showing time. The next wait passes it by 0.1, so the
    // screen goes on by itself, and the call to Continue after that must not run the callback
    // again.
    Wait(screen.MinTimeToShow - 0.1);
    EXPECT_EQ(continued, 0);
    Wait(0.2);
    screen.Continue();
    EXPECT_EQ(continued, 1);

    screen.ToggleBackground(false);
    EXPECT_FALSE(screen.LevelClearedContent->ActiveSelf());
    // The background was switched off twice in this test, but only one event may be sent.
    EXPECT_EQ(Analytics().Named("TimeUntilLoadingHidden").size(), 1);
}

TEST_F(RulesTest, TheLoadingBarShowsWhatIsLeftInStepsOfMoreThanATwentieth) {
    StartAtLevel(0);
    auto& screen = *Instantiate("loading_screen")->Get<PraloLoadingScreenManager>();
    screen.ToggleBackground(false);
    screen.ToggleBackground(true);
    // Everything has loaded by now, so the progress is the weight of the start-up steps.
    screen.SceneloadPercentageWeight = 0;
    // Each entry holds the progress, the part of the bar still filled and the label. From 0, 0.04
    // is too small a step; 0.36 is shown; 0.33 would go back and 0.40 adds only 0.04, so both are
    // ignored; 0.42 is 0.06 above the last shown value and counts.
    const std::vector<std::tuple<float, float, std::string>> frames{
        {0.04F, 1, "0.00%"},      {0.36F, 0.64F, "36.00%"}, {0.33F, 0.64F, "36.00%"},
        {0.40F, 0.64F, "36.00%"}, {0.42F, 0.58F, "42.00%"},
    };
    for (const auto& [progress, left, label] : frames) {
        screen.DependencyPercentageWeight = progress;
        Wait(1);
        EXPECT_NEAR(screen.Progress->BarFill->Value(), left, 1e-4) << progress;
        EXPECT_EQ(screen.Progress->Label->GetText(), label) << progress;
    }
}

TEST_F(EngineTest, TheGamesFormatters) {
    auto& format = Make<PraloFormatHelper>();
    // Rounding does not move a number to the next unit, so 999999 gives 1000k. Times drop what is
    // smaller than their two largest units: 3,700,000 ms is 1 h 1 min 40 s and reads 1h 1m. Hours
    // on the digital clock run past 24, and a count too large for 32 bits is written as plain
    // digits.
    const std::vector<std::pair<std::string, std::string>> cases{
        {format.FormatNumber(9999, "NumberFormatter5Digits"), "9,999"},
        {format.FormatNumber(10000, "NumberFormatter5Digits"), "10k"},
        {format.FormatNumber(12345, "NumberFormatter5Digits"), "12.3k"},
        {format.FormatNumber(999999, "NumberFormatter5Digits"), "1000k"},
        {format.FormatNumber(1500000, "NumberFormatter5Digits"), "1.5M"},
        {format.FormatNumber(1e27, "NumberFormatter5Digits"), "1e27"},
        {format.FormatNumber(1500, "NumberFormatterWithResource"), "<sprite name=points>1.5k"},
        {format.FormatTimerAsDigitalClock(3725), "01:02:05"},
        {format.FormatTimerAsDigitalClock(90000), "25:00:00"},
        {format.FormatTimerAsDigitalClock(std::int64_t{5'000'000'000}), "5000000000"},
        {format.FormatTimer(59, "DigitalClockShortFormatter"), "00:59"},
        {format.FormatTimerMillisecondsInput(75500, "TimeSecondsFormatter"), "15.5s"},
        {format.FormatTimerWithMilliseconds(12348, 2), "12.35s"},
        {format.FormatTimerWithMilliseconds(61000, 1), "1m 1s"},
        {format.FormatTimerWithMilliseconds(3'700'000, 2), "1h 1m"},
        {format.FormatTimerWithMilliseconds(93'600'000, 2), "1d 2h"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(EngineTest, DelayedCallsKeepTheirFrameAndEndWithTheirCaller) {
    // Serves only as the component that the calls belong to.
    auto& caller = Make<CopyPlayerId>();
    std::string calls;
    BehaviourExtension::DelayedCallInFrames(&caller, [&] { calls += "a"; }, 0);
    BehaviourExtension::DelayedCallInSeconds(&caller, [&] { calls += "b"; }, 0);
    BehaviourExtension::DelayedCallInFrames(&caller, [&] { calls += "c"; }, 2);
    // A delay of zero frames runs at once, inside the call, while zero seconds still waits for the
    // next frame.
    EXPECT_EQ(calls, "a");
    Frames();
    // One of the two frames for "c" has passed. Switching the caller off must drop the call, so
    // three more frames add nothing.
    caller.Owner().SetActive(false);
    Frames(3);
    EXPECT_EQ(calls, "ab");
}

}  // namespace
