/*
 * Drives the calendar manager, and through a dialog its reward cells, on a simulated clock that
 * moves when the SDK is restarted. A test calls Begin first, which writes the title data and loads
 * the manager; the other helpers rely on the instance that this creates. ComeBack restarts the SDK
 * at a shifted time and loads the manager again, so what a test then sees of earlier claims has
 * outlived the restart. Gems reads the balance that claimed cells pay into.
 */
#include <fmt/format.h>

#include "engine/ui/button.h"
#include "platform/device/device.h"
#include "sdk/live/calendar/calendar_dialog.h"
#include "sdk/live/calendar/calendar_grid_items.h"
#include "sdk/live/calendar/calendar_manager.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;

namespace {

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

constexpr const char* ThreeDays =
    R"([{"Id": 5, "MinClaimForBonus": 2, "BaseRewards": [{0}, {0}, {0}], "VipRewards": [{1}, {1}, {1}], "CompletionBaseRewards": {0}}])";

class CalendarTest : public SdkTest {
protected:
    /// Calendars "a", "b" and "c", all of these courses, in which {0} is one gem and {1} ten.
    void Begin(bool canMissDays, std::string courses = ThreeDays) {
        // Each mark is three characters long, which is the length replaced. The reward text
        // contains neither mark, so the search runs out and the loop ends.
        for (const auto& [mark, gems] : {std::pair{"{0}", 1}, {"{1}", 10}}) {
            const std::string reward = fmt::format(
                R"({{"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": {}}})", gems);
            while (courses.find(mark) != std::string::npos) courses.replace(courses.find(mark), 3, reward);
        }
        // Calendars "a" and "c" hold the courses as plain JSON, while "b" holds the same text
        // passed through a Json value and dumped. Doubled braces are literal ones to the
        // formatter.
        StartSdk(fmt::format(R"({{"calendar": {{"CanMissDays": {0}, "Calendars": [
            {{"CalendarName": "a", "CalendarCourses": {{"Courses": {1}}}}},
            {{"CalendarName": "b", "CalendarCourses": {{"Courses": {2}}}}},
            {{"CalendarName": "c", "CalendarCourses": {{"Courses": {1}}}}}]}}}})",
                             canMissDays, courses, Json(courses).Dump()));
        Load<CalendarManager>();
    }

    static CalendarManager& Calendar() { return *CalendarManager::Instance(); }

    void ComeBack(double secondsLater) {
        RestartSdk(secondsLater);
        Load<CalendarManager>();
    }

    /// Opens a dialog that stands in the scene, and gives its cells.
    static std::vector<CalendarRewardGridItem*> OpenDialog() {
        const GameObject& screen =
            Build(R"({"Template": "canvas", "Children": [{"Name": "Dialog", "Template": "CalendarDialog"}],
            "Components": {"Button": {}, "CalendarButton": {"CalendarDialogButton": ".", "CalendarDialog": "Dialog"}}})");
        screen.Get<CalendarButton>()->OpenCalendar();
        // Tests index these cells by day from 0, so at(1) is the second day.
        return screen.GetAllInChildren<CalendarRewardGridItem>();
    }

    static int Gems() { return Player().GetCurrencyBalance("hard", "MainGame"); }
};

// From 08:00, 16 hours lead to midnight, still day 0; 2 more lead to 02:00, past the change at
// one, so day 1; another 24 give day 2. Only day 0 was claimed, so day 1 is missed, while day 2 is
// today and can still be claimed.
TEST_F(CalendarTest, DaysGoByFromOneInTheMorningIfTheyCanBeMissed) {
    Begin(true);
    Calendar().RewardClaimed(0);
    // The clock starts at 08:00.
    for (const auto& [wait, day] : {std::pair{16 * Hour, 0}, {2 * Hour, 1}, {Day, 2}}) {
        ComeBack(wait);
        EXPECT_EQ(Calendar().ActiveDay, day);
    }
    EXPECT_FALSE(Calendar().IsDayMissed(0));
    EXPECT_TRUE(Calendar().IsDayMissed(1));
    EXPECT_FALSE(Calendar().IsDayMissed(2));
}

TEST_F(CalendarTest, ANewPlayerBeginsOnTheFirstDayInEveryTimeZone) {
    Begin(true);
    for (const int hours : {-10, 0, 14}) {
        Platform::Device::Simulated().UtcOffset = hours * 3600;
        // Loading runs again on the same manager for each offset, with nothing claimed in between,
        // so a local date that differs from the UTC one must not move a new player off day 0.
        Calendar().StartLoading();
        EXPECT_EQ(Calendar().ActiveDay, 0) << hours;
    }
}

// Nine claims are three calendars of three days, so the expected day is the claim number modulo 3.
// Five days pass between claims, yet the day advances by one only, because unclaimed days wait.
// After the ninth claim no calendar is left to run.
TEST_F(CalendarTest, EachCalendarRunsOnceFromItsFirstDayAndWaitsIfDaysCannotBeMissed) {
    Begin(false);
    for (int claim = 0; claim < 9; ++claim) {
        ASSERT_EQ(Calendar().ActiveDay, claim % 3);
        ASSERT_TRUE(Calendar().IsRewardWaiting());
        Calendar().RewardClaimed(Calendar().ActiveDay);
        ComeBack(60);
        EXPECT_FALSE(Calendar().IsRewardWaiting()) << "one reward a day";
        ComeBack(5 * Day);
    }
    EXPECT_FALSE(Calendar().IsCalendarAvailable());
}

// A claim saved while the clock stood 17 days later, as when the device's clock has gone back since: the next
// reward still comes at one in the morning, also after a further start that claims nothing.
TEST_F(CalendarTest, TheNextRewardWaitsNoLongerThanItsDayAfterTheClockWentBack) {
    Begin(true);
    Calendar().RewardClaimed(0);
    ComeBack(-17 * Day);
    EXPECT_EQ(Calendar().ActiveDay, 0);
    // From 08:00 to one o'clock the next morning is 17 hours, the longest that the wait may be.
    EXPECT_LE(Calendar().GetTimeUntilNextReward(), std::chrono::seconds(17 * 3600));
    ComeBack(16 * Hour);
    EXPECT_EQ(Calendar().ActiveDay, 0) << "at midnight";
    ComeBack(Hour);
    EXPECT_EQ(Calendar().ActiveDay, 1);
    EXPECT_TRUE(Calendar().IsRewardWaiting());
}

// The 100 days use up the three of "a", so "b" must be running on its first day. RewardClaimed
// marks a day without paying, so the single gem expected comes from the click.
TEST_F(CalendarTest, ALongAbsenceCostsTheRunningCalendarAndNotTheNext) {
    Begin(true);
    Calendar().RewardClaimed(0);
    ComeBack(100 * Day);
    OpenDialog().at(0)->ClaimRewardButton->Click();
    EXPECT_EQ(Gems(), 1);
    EXPECT_THAT(Player().GetFromPlayerData("CalendarProgression", "MainGame"),
                testing::HasSubstr(R"("AssignedCalendar":"b")"));
}

// Every cell is claimed twice, but only day 0 pays, and once: 1 gem. A day later the flag adds the
// VIP reward to the base one, so the balance is 1 + 1 + 10 = 12, and the VIP transaction is the
// last recorded.
TEST_F(CalendarTest, OnlyTodaysCellPaysOnceAndVipRewardsNeedTheFlag) {
    Begin(true);
    for (CalendarRewardGridItem* cell : OpenDialog()) {
        cell->ClaimReward();
        cell->ClaimReward();
    }
    EXPECT_EQ(Gems(), 1);
    ComeBack(Day);
    Player().SetFlag("VIP_CALENDAR", true, "MainGame");
    OpenDialog().at(1)->ClaimReward();
    EXPECT_EQ(Gems(), 12);
    EXPECT_EQ(Analytics().Transactions.back().Origin, "VIP_CalendarReward_1");
}

// Both days are claimed, which would meet the minimum of 2 if the last one counted. Only the first
// does, so the bonus stays out of reach.
TEST_F(CalendarTest, ACoursesLastDayDoesNotCountForItsBonus) {
    Begin(
        true,
        R"([{"Id": 1, "MinClaimForBonus": 2, "BaseRewards": [{0}, {0}], "CompletionBaseRewards": {0}}, {"Id": 2, "BaseRewards": [{0}, {0}]}])");
    Calendar().RewardClaimed(0);
    Calendar().RewardClaimed(1);
    EXPECT_FALSE(Calendar().IsCourseClaimeable(*Calendar().GetActiveCalendarCourses().front()));
}

// The first course has no rewards at all; the second has two base rewards against one VIP reward.
// Neither may become the active course, and the dialog must open without cells.
TEST_F(CalendarTest, EmptyAndUnevenCoursesShowNoDays) {
    Begin(true, R"([{"Id": 1}, {"Id": 2, "BaseRewards": [{0}, {0}], "VipRewards": [{1}]}])");
    EXPECT_EQ(Calendar().GetActiveCourse(), nullptr);
    EXPECT_THAT(OpenDialog(), testing::IsEmpty());
    EXPECT_TRUE(Logged("Calendar Rewards are not even"));
}

}  // namespace
