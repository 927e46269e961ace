// A start-up step that owns the calendars' configuration and the player's progress in the current mode. It
// says which day can be claimed and records claims; the views grant the rewards. Days count from 0 through
// all the courses of a calendar.
#pragma once

#include <chrono>
#include <vector>

#include "sdk/foundation/startup/singleton.h"
#include "sdk/live/calendar/calendar_models.h"

namespace TalwickSdk {

class CalendarManager : public LoadableSingleton<CalendarManager> {
public:
    using TimeSpan = DateTime::duration;

    static constexpr const char* CALENDAR_PROGRESSION_KEY = "CalendarProgression";
    /// ActiveDay from the end of one calendar until the first reward of the next is due.
    static constexpr int BeforeFirstDay = -1;

    static inline Event<CalendarProgressionModel> OnCalendarCompletedEvent;
    static inline Event<int> OnCalendarDayClaimed;
    /// With the course's id.
    static inline Event<int> OnCourseRewardClaimed;

    /// GetActiveDay as of the start, the latest completion or RefreshActiveDay.
    int ActiveDay = 0;

    void StartLoading() override;

    bool IsCalendarAvailable() const { return currentCalendar_ != NoCalendar; }
    bool IsCalendarUnlocked() const;
    const std::vector<CalendarCoursePtr>& GetActiveCalendarCourses() const { return calendarCourses_; }
    /// Null past the last course.
    CalendarCoursePtr GetActiveCourse() const;
    int GetCalendarTotalDays() const;

    /// The day whose reward is due, or else the one that was claimed last.
    int GetActiveDay() const;
    /// For a game that runs past the time of the next reward. True when ActiveDay has moved.
    bool RefreshActiveDay();
    /// The next reward is due at 01:00 on the day after the last claim. Negative from then on.
    TimeSpan GetTimeUntilNextReward() const;
    /// Whether ActiveDay is still to be claimed. It may lie past the end of the calendar.
    bool IsRewardWaiting() const;

    bool IsDayClaimed(int day) const;
    /// Records the day as missed if it is, which may complete the calendar.
    bool IsDayMissed(int day);
    bool IsCourseClaimed(int courseId) const;
    bool IsCourseClaimeable(const CalendarCourseModel& course) const;
    /// Whether its completion reward was claimed or is lost.
    bool IsCourseCompleted(const CalendarCourseModel& course) const;
    /// If every day is claimed or missed, this also goes on to the next calendar.
    bool IsCalendarCompleted();

    void RewardClaimed(int day);
    void CourseRewardClaimed(int courseId);

protected:
    void OnEnable() override;

private:
    static constexpr int NoCalendar = -1;

    /// False for a player without progress to whom no calendar applies.
    bool LoadCalendarProgression();
    /// True when a stored date lay after now and was changed.
    bool ForgetLaterDates();
    void InitializeCalendarProgression();
    void SaveCalendarProgress() const;
    void SelectActiveCalendar();
    int SearchForAvailableCalendar() const;
    void InitCalendar();
    void SetNoCalendar();
    void OnCalendarCompleted();
    bool WasCompleted(const CalendarModel& calendar) const;
    int FirstDayOf(const CalendarCourseModel& course) const;

    CalendarsModel calendarsConfig_;
    CalendarProgressionModel calendarProgression_;
    std::vector<CalendarCoursePtr> calendarCourses_;
    /// An index into the configuration's calendars.
    int currentCalendar_ = NoCalendar;
};

}  // namespace TalwickSdk
