/*
 * Tracks the player's way through a series of calendars and works out from saved dates and claims
 * which day is open. Loading reads the configuration and the saved progress, then picks a calendar
 * and its courses. GetActiveDay computes the day from the clock, while ActiveDay holds the result
 * of the last refresh, which claims and missed days are judged by. Claimed and missed days share
 * the map ClaimedDays, and once it has an entry for each day, the completion event moves the
 * manager on to the next calendar. That happens inside the call that added the last entry, so
 * callers must expect the state to change under them.
 */
#include "sdk/live/calendar/calendar_manager.h"

#include <algorithm>

#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/live/notifications/local_notifications_manager.h"

namespace TalwickSdk {

using namespace std::chrono_literals;
using GameModeManager::CurrentGameMode;
using std::chrono::days;

void CalendarManager::OnEnable() {
    LoadableSingleton::OnEnable();
    // The manager answers its own event, so the switch to the next calendar takes place within the
    // Raise in IsCalendarCompleted.
    WhileEnabled(OnCalendarCompletedEvent, &CalendarManager::OnCalendarCompleted);
}

void CalendarManager::StartLoading() {
    calendarsConfig_ = ConfigHelper::LoadConfig<CalendarsModel>("calendar").value_or(CalendarsModel{});
    // Clears what an earlier load may have left, in case no calendar is found this time. Loading
    // is reported as successful either way.
    SetNoCalendar();
    if (LoadCalendarProgression()) InitCalendar();
    FinishedLoading(true);
}

bool CalendarManager::LoadCalendarProgression() {
    const std::string text =
        PlayerManager::Instance()->GetFromPlayerData(CALENDAR_PROGRESSION_KEY, CurrentGameMode());
    const auto stored = JsonHelper::DesarializeObject<CalendarProgressionModel>(text);
    calendarProgression_ = stored.value_or(CalendarProgressionModel{});
    if (stored) {
        // Stored progress is enough to go on, because InitCalendar does its own selection. New
        // progress is not saved here; it is first written when a day is claimed or a calendar
        // ends.
        if (ForgetLaterDates()) SaveCalendarProgress();
        return true;
    }
    SelectActiveCalendar();
    if (IsCalendarAvailable()) InitializeCalendarProgression();
    return IsCalendarAvailable();
}

// Dates after now were saved while the clock stood later, as when the device's clock has gone back since.
// Read as now, they leave the next reward no more than its own day away; no day is claimed or missed by it.
bool CalendarManager::ForgetLaterDates() {
    const DateTime now = TimeHelper::GetTimeInServerDateTime();
    bool changed = false;
    // With a claim saved for Friday and the clock at Tuesday 15:00, the claim becomes Tuesday
    // 15:00 and the next reward is due on Wednesday at 01:00.
    if (auto& claimed = calendarProgression_.LastClaimedDay; claimed && *claimed > now) {
        claimed = now;
        changed = true;
    }
    // A starting date is a day, the later of the local and the server's, as a new calendar takes it.
    const DateTime today = std::max<DateTime>(TimeHelper::GetLocalDate(), std::chrono::floor<days>(now));
    if (calendarProgression_.StartingDate > today) {
        calendarProgression_.StartingDate = today;
        changed = true;
    }
    return changed;
}

void CalendarManager::InitializeCalendarProgression() {
    // In the west the evening's date is a day behind the server's, and the first reward would be missed at
    // once.
    const DateTime serverDate = std::chrono::floor<days>(TimeHelper::GetTimeInServerDateTime());
    // Replaces the whole progress, including the list of completed calendars, so it is meant for a
    // player with none stored. The caller has to make sure that currentCalendar_ is a valid index.
    calendarProgression_ = {.AssignedCalendar = calendarsConfig_.Calendars[currentCalendar_].CalendarName,
                            .StartingDate = std::max(TimeHelper::GetLocalDate(), serverDate)};
}

void CalendarManager::SaveCalendarProgress() const {
    PlayerManager::Instance()->SetPlayerData(CALENDAR_PROGRESSION_KEY,
                                             {JsonHelper::SerializeObject(calendarProgression_), false},
                                             CurrentGameMode());
}

bool CalendarManager::WasCompleted(const CalendarModel& calendar) const {
    // Progress refers to calendars by name, not by index. The configuration can be reordered
    // freely, but a renamed calendar counts as a new one, and two with the same name are completed
    // together.
    return std::ranges::count(calendarProgression_.CompletedCalendars, calendar.CalendarName) != 0;
}

void CalendarManager::SelectActiveCalendar() {
    const auto& calendars = calendarsConfig_.Calendars;
    const auto assigned =
        std::ranges::find(calendars, calendarProgression_.AssignedCalendar, &CalendarModel::CalendarName);
    // A calendar under way goes on even if its prerequisites no longer hold, as only the search
    // for a new one checks them.
    const bool running = assigned != calendars.end() && !WasCompleted(*assigned);
    currentCalendar_ =
        running ? static_cast<int>(assigned - calendars.begin()) : SearchForAvailableCalendar();
}

int CalendarManager::SearchForAvailableCalendar() const {
    const auto& calendars = calendarsConfig_.Calendars;
    // The first match wins, so the order in the configuration is the order of preference.
    const auto found = std::ranges::find_if(calendars, [this](const CalendarModel& calendar) {
        return !WasCompleted(calendar) && PrerequisiteHelper::CheckPrerequisites(calendar.Prerequisites);
    });
    return found != calendars.end() ? static_cast<int>(found - calendars.begin()) : NoCalendar;
}

void CalendarManager::InitCalendar() {
    SelectActiveCalendar();
    if (!IsCalendarAvailable()) return SetNoCalendar();
    const CalendarModel& calendar = calendarsConfig_.Calendars[currentCalendar_];
    calendarProgression_.AssignedCalendar = calendar.CalendarName;
    calendarCourses_ = calendar.ReadCourses();
    RefreshActiveDay();
}

void CalendarManager::SetNoCalendar() {
    currentCalendar_ = NoCalendar;
    calendarCourses_.clear();
    ActiveDay = 0;
}

bool CalendarManager::IsCalendarUnlocked() const {
    return PrerequisiteHelper::CheckPrerequisites(calendarsConfig_.UnlockPrerequisites);
}

CalendarCoursePtr CalendarManager::GetActiveCourse() const {
    const int length = calendarCourses_.empty() ? 0 : calendarCourses_.front()->CourseLenght();
    if (length == 0) return nullptr;
    // Days before the first count as day 0. With courses of seven days, day 9 gives position 1,
    // the second course, and a day past the end gives null. The length is taken from the first
    // course and stands for all.
    const int position = std::max(GetActiveDay(), 0) / length;
    return position < std::ssize(calendarCourses_) ? calendarCourses_[position] : nullptr;
}

int CalendarManager::GetCalendarTotalDays() const {
    int total = 0;
    for (const CalendarCoursePtr& course : calendarCourses_) total += course->CourseLenght();
    return total;
}

CalendarManager::TimeSpan CalendarManager::GetTimeUntilNextReward() const {
    const DateTime from = calendarProgression_.LastClaimedDay.value_or(calendarProgression_.StartingDate);
    // Rewards come due at 01:00 server time on the day after the last claim, whatever its hour.
    // After a claim on Monday at 18:30 that is Tuesday 01:00, so at 20:00 on Monday five hours
    // remain. From that moment on the result is zero or negative.
    return std::chrono::floor<days>(from) + days(1) + 1h - TimeHelper::GetTimeInServerDateTime();
}

int CalendarManager::GetActiveDay() const {
    std::optional<int> lastClaimed;
    for (const auto& [day, claimed] : calendarProgression_.ClaimedDays) {
        // Entries with false are missed days and must not move the count forward.
        if (claimed) lastClaimed = day;
    }
    const TimeSpan untilNext = GetTimeUntilNextReward();
    const bool due = untilNext <= 0s;
    // A later calendar begins with its first claim, so that the days of the one before are not held against
    // it.
    if (!lastClaimed && !calendarProgression_.CompletedCalendars.empty()) return due ? 0 : BeforeFirstDay;

    const int day = lastClaimed.value_or(0);
    // Until the next reward is due, this is the day last claimed, which leaves nothing waiting.
    // For a new player it is day 0, which can be claimed at once.
    if (!due) return day;
    // Day 3 claimed on Monday makes day 4 due on Tuesday at 01:00. On Thursday at 05:00, two days
    // and four hours later, the sum is 3 + 1 + 2 = 6, and days 4 and 5 are missed. Where days
    // cannot be missed, day 4 would simply wait.
    if (calendarsConfig_.CanMissDays) return day + 1 + static_cast<int>(-untilNext / days(1));
    return lastClaimed ? day + 1 : day;
}

bool CalendarManager::RefreshActiveDay() {
    const int day = GetActiveDay();
    return std::exchange(ActiveDay, day) != day;
}

bool CalendarManager::IsRewardWaiting() const {
    // Without a calendar ActiveDay is 0 and unclaimed, which would pass for a waiting reward if
    // the total were not checked.
    return GetCalendarTotalDays() > 0 && ActiveDay != BeforeFirstDay && !IsDayClaimed(ActiveDay);
}

bool CalendarManager::IsDayClaimed(int day) const {
    return ValueOr(calendarProgression_.ClaimedDays, day);
}

bool CalendarManager::IsDayMissed(int day) {
    if (day >= ActiveDay || IsDayClaimed(day)) return false;
    // The entry is made once, and only a new one can complete the calendar. It reaches the saved
    // progress with the next save. The answer stays true even if the map has just been cleared,
    // since it concerns the calendar that was asked about.
    if (calendarProgression_.ClaimedDays.try_emplace(day, false).second) IsCalendarCompleted();
    return true;
}

bool CalendarManager::IsCourseClaimed(int courseId) const {
    return calendarProgression_.ClaimedCourses.contains(courseId);
}

int CalendarManager::FirstDayOf(const CalendarCourseModel& course) const {
    // Finds the course by address, so it has to be one of the active objects; any other is treated
    // as the first course. The third of several seven-day courses starts at 2 * 7 = 14.
    const auto found = std::ranges::find(calendarCourses_, &course, &CalendarCoursePtr::get);
    const auto position = found != calendarCourses_.end() ? found - calendarCourses_.begin() : 0;
    return static_cast<int>(position) * course.CourseLenght();
}

bool CalendarManager::IsCourseClaimeable(const CalendarCourseModel& course) const {
    if (!course.HasCompletionRewards() || IsCourseClaimed(course.Id) || course.CourseLenght() < 2)
        return false;
    const int first = FirstDayOf(course);
    int claimed = 0;
    // The last day is left out of the count: in a first course of seven days, days 0 to 5 count.
    // MinClaimForBonus can thus be six at most there, or the bonus is never reached.
    for (int day = first; day < first + course.CourseLenght() - 1; ++day)
        claimed += IsDayClaimed(day) ? 1 : 0;
    return claimed >= course.MinClaimForBonus;
}

bool CalendarManager::IsCourseCompleted(const CalendarCourseModel& course) const {
    if (!course.HasCompletionRewards()) return false;
    return IsCourseClaimed(course.Id) || ActiveDay > FirstDayOf(course) + course.CourseLenght();
}

bool CalendarManager::IsCalendarCompleted() {
    if (!IsCalendarAvailable() || std::ssize(calendarProgression_.ClaimedDays) < GetCalendarTotalDays())
        return false;
    // A copy, since the first handler starts the next calendar.
    OnCalendarCompletedEvent.Raise(CalendarProgressionModel(calendarProgression_));
    return true;
}

void CalendarManager::OnCalendarCompleted() {
    // Entered in the list before InitCalendar, or the search would choose the same calendar again.
    // The old days must be gone by then too, because the active day is computed from them.
    // LastClaimedDay stays, so the next calendar waits for the day after the last claim.
    calendarProgression_.CompletedCalendars.push_back(calendarProgression_.AssignedCalendar);
    calendarProgression_.ClaimedDays.clear();
    calendarProgression_.ClaimedCourses.clear();
    InitCalendar();
    SaveCalendarProgress();
}

void CalendarManager::RewardClaimed(int day) {
    // Sent first, while currentCalendar_ is still the calendar of the claimed day.
    AnalyticsManager::Instance()->TrackCustomEvent("CalendarRewardClaimed",
                                                   {{"calendarId", currentCalendar_}, {"dayClaimed", day}});
    // Set before the completion check, because a following calendar works out its first day from
    // it. With an older date its first reward could be open right after this claim.
    calendarProgression_.LastClaimedDay = TimeHelper::GetTimeInServerDateTime();
    if (calendarProgression_.ClaimedDays.try_emplace(day, true).second) IsCalendarCompleted();
    SaveCalendarProgress();
    OnCalendarDayClaimed.Raise(day);

    const auto notifications = LocalNotificationsManager::Instance();
    // Checked after a possible completion, so no reminder is sent when no calendar follows.
    if (notifications && calendarsConfig_.SendLocalNotifications && IsCalendarAvailable()) {
        notifications->SendNotification("calendar_notification", GetTimeUntilNextReward().count());
    }
}

void CalendarManager::CourseRewardClaimed(int courseId) {
    // Written before the event, whose handlers read it to settle the row. Completing a calendar
    // clears these entries, so course ids need to be unique only within one calendar.
    calendarProgression_.ClaimedCourses[courseId] = true;
    SaveCalendarProgress();
    OnCourseRewardClaimed.Raise(courseId);
}

}  // namespace TalwickSdk
