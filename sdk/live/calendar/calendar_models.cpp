/*
 * Maps the calendar's title data and the player's progress to stored fields, with one Describe per
 * record that serves for both reading and writing. Dates pass through DescribeDate as text, and
 * the courses stay raw JSON until ReadCourses parses them. The quoted names are the stored format,
 * so a renamed one no longer finds the data saved under the old name.
 */
#include "sdk/live/calendar/calendar_models.h"

#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/helpers/json_helper.h"

namespace TalwickSdk {
namespace {

/// Dates are stored as text. The first day of year 1 also stands for none.
void DescribeDate(Fields& fields, std::string_view name, std::optional<DateTime>& date) {
    // The text holds whole seconds, so any finer part of a date is lost on saving.
    std::string text = date ? TimeHelper::FormatDate(*date, "yyyy-MM-ddTHH:mm:ss") : "";
    fields(name, text);
    // "0001-01-01T00:00:00" reads back as no date. The check for reading leaves the caller's date
    // untouched while writing.
    if (fields.IsReading()) date = text.starts_with("0001-") ? std::nullopt : TimeHelper::ParseDate(text);
}

}  // namespace

void CalendarCourseModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("BaseRewards", BaseRewards);
    fields("VipRewards", VipRewards);
    fields("MinClaimForBonus", MinClaimForBonus);
    fields("CompletionBaseRewards", CompletionBaseRewards);
    fields("CompletionVipRewards", CompletionVipRewards);
}

std::vector<CalendarCoursePtr> CalendarModel::ReadCourses() const {
    using Courses = std::vector<CalendarCoursePtr>;
    auto courses = JsonHelper::DesarializeObject<Courses>(ValueOr(CalendarCourses, "Courses").ToText())
                       .value_or(Courses{});
    // Callers can dereference every course without a check.
    std::erase(courses, nullptr);
    return courses;
}

void CalendarModel::Describe(Fields& fields) {
    fields("CalendarName", CalendarName);
    fields("Prerequisites", Prerequisites);
    fields("CalendarCourses", CalendarCourses);
}

void CalendarsModel::Describe(Fields& fields) {
    fields("Calendars", Calendars);
    fields("UnlockPrerequisites", UnlockPrerequisites);
    fields("CanMissDays", CanMissDays);
    fields("SendLocalNotifications", SendLocalNotifications);
    fields("CustomData", CustomData);
}

void CalendarProgressionModel::Describe(Fields& fields) {
    fields("CompletedCalendars", CompletedCalendars);
    fields("AssignedCalendar", AssignedCalendar);
    fields("ClaimedDays", ClaimedDays);
    fields("ClaimedCourses", ClaimedCourses);
    DescribeDate(fields, "LastClaimedDay", LastClaimedDay);
    // StartingDate cannot be empty, so it goes through an optional copy, and a missing date
    // becomes the default DateTime.
    std::optional<DateTime> startingDate = StartingDate;
    DescribeDate(fields, "StartingDate", startingDate);
    StartingDate = startingDate.value_or(DateTime());
}

}  // namespace TalwickSdk
