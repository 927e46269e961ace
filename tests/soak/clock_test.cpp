// The device's clock may be set back or far ahead between two runs. Whatever it says, the game runs, and
// shows no negative balance or timer.
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/factory/progression/progression_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "tests/support/engine_test.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/driver.h"

namespace {

constexpr double Year = 365.0 * 24 * 3600;

struct Change {
    const char* Name;
    double Seconds;
};

class ClockTest : public testing::TestWithParam<Change> {
protected:
    ClockTest() : game_({.ContentRoots = {TestContentRoots().front()}}) {
        Drive::WaitForFloor(game_);
        Drive::SkipTutorials(game_);
        // Far enough for the shop, the calendar and the event.
        Drive::SkipTo(game_, 5);
        Drive::LeaveHouse(game_);
        game_.Wait(10);
    }
    ~ClockTest() override { EXPECT_THAT(game_.UnexpectedErrors(), testing::IsEmpty()); }

    /// The visible texts with a minus before a digit, on the floor and in each panel that shows a timer.
    std::string NegativesShown() {
        std::string found = Negatives("the floor");
        for (const char* button : {"ShopButton", "CalendarButton", "MailButton", "EventButton", "Settings"}) {
            if (!Drive::CanTap(button)) continue;
            ++panelsSeen_;
            game_.Tap(button);
            game_.Wait(2);
            found += Negatives(button);
            game_.Press(Engine::Key::Back);
            game_.Wait(1);
        }
        return found;
    }

    Drive::Driver game_;
    int panelsSeen_ = 0;

private:
    static std::string Negatives(const std::string& where) {
        static const std::regex negative(R"((-|\xE2\x88\x92) ?[0-9])");
        std::string found;
        const std::string tree = Drive::Tree();
        std::istringstream lines(tree);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t quote = line.find('"');
            if (line.starts_with("text") && quote != std::string::npos &&
                std::regex_search(line.substr(quote), negative)) {
                found += where + ": " + line + '\n';
            }
        }
        return found;
    }
};

TEST_P(ClockTest, ShowsNoNegativeBalanceOrTimer) {
    game_.Restart(GetParam().Seconds);
    Drive::WaitForFloor(game_);
    Drive::HearStory(game_);
    game_.Wait(5);
    EXPECT_EQ(NegativesShown(), "");
    EXPECT_GE(panelsSeen_, 3) << Drive::Tree();

    // And play goes on, through the panels that the clock brings up.
    const int level = ProgressionManager::Instance()->GetCurrentProgressionLevelNumber() + 1;
    EXPECT_NO_THROW(Drive::Autoplay(game_, level + 1));
    EXPECT_EQ(NegativesShown(), "");
    const auto player = TalwickSdk::PlayerManager::Instance();
    for (const std::string currency : {"hard", "upgrade", "renovation"}) {
        EXPECT_GE(player->GetCurrencyBalance(currency, TalwickSdk::GameModeManager::CurrentGameMode()), 0)
            << currency;
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, ClockTest,
                         testing::Values(Change{"AYearBack", -Year}, Change{"TenYearsOn", 10 * Year}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
