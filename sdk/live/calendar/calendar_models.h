// The title-data record "calendar", and the player's progress through it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/prerequisites/prerequisite.h"

namespace TalwickSdk {

class ITransaction;

/// A run of days. All the courses of a calendar are equally long. Any reward may be null.
struct CalendarCourseModel {
    int Id = 0;
    /// One for each day.
    std::vector<std::shared_ptr<ITransaction>> BaseRewards;
    /// None, or one for each day.
    std::vector<std::shared_ptr<ITransaction>> VipRewards;
    /// The claims that the completion rewards take. The course's last day does not count.
    int MinClaimForBonus = 0;
    std::shared_ptr<ITransaction> CompletionBaseRewards;
    std::shared_ptr<ITransaction> CompletionVipRewards;

    int CourseLenght() const { return static_cast<int>(BaseRewards.size()); }
    bool HasCompletionRewards() const { return CompletionBaseRewards || CompletionVipRewards; }
    void Describe(Fields& fields);
};

using CalendarCoursePtr = std::shared_ptr<const CalendarCourseModel>;

struct CalendarModel {
    std::string CalendarName;
    PrerequisiteList Prerequisites;
    /// "Courses" holds the list of courses, or a text of it.
    OrderedMap<std::string, Json> CalendarCourses;

    /// Without null entries.
    std::vector<CalendarCoursePtr> ReadCourses() const;
    void Describe(Fields& fields);
};

struct CalendarsModel {
    /// The first that applies is taken.
    std::vector<CalendarModel> Calendars;
    PrerequisiteList UnlockPrerequisites;
    /// Whether days go by while the player stays away.
    bool CanMissDays = false;
    bool SendLocalNotifications = false;
    OrderedMap<std::string, std::string> CustomData;

    void Describe(Fields& fields);
};

struct CalendarProgressionModel {
    std::vector<std::string> CompletedCalendars;
    std::string AssignedCalendar;
    /// By day of the calendar: true if claimed, false if missed.
    OrderedMap<int, bool> ClaimedDays;
    /// By course id.
    OrderedMap<int, bool> ClaimedCourses;
    /// The server time of the latest claim, in whichever calendar.
    std::optional<DateTime> LastClaimedDay;
    /// The device's date when the progress was made.
    DateTime StartingDate;

    void Describe(Fields& fields);
};

}  // namespace TalwickSdk
