// The device's cohort and its session counters. A record that fails IsValid starts a new cohort.
#pragma once

#include <cstdint>
#include <string>

#include "analytics/modules/tracking/user_data.h"

namespace QModules::Analytics {

/// The 64-bit fields are moments in the form of PackTime. Days are UTC days.
class AnalyticsUserData final : public AUserData {
public:
    std::string appName;
    std::string deviceId;
    /// "tab" or "phone".
    std::string deviceType;
    std::string idfa_gaid;

    std::int64_t cohortDateTime = 0;
    std::string cohortDay;
    int cohortDayNumber = 0;
    int cohortYearNumber = 0;
    /// Monday is 1.
    int cohortWeekday = 0;
    /// Week 1 holds 1 January, and every later one begins on a Monday.
    int cohortWeekNumber = 0;
    std::string startVersion;
    std::string appVersion;

    int sessionCount = 0;
    int sessionDuringDayCount = 0;
    int daysAfterInstall = 0;
    /// Days with a session, but for the day of the install.
    int activeDaysAfterInstall = 0;
    /// Whole seconds.
    int timeSpentInGame = 0;
    /// The day of the latest attribution.
    std::string installParamChanged;
    bool isNewUser = false;

    std::int64_t lastSessionDateTime = 0;
    std::int64_t pauseSessionDateTime = 0;
    bool hasOpenSession = false;
    /// The latest tracked event.
    std::int64_t lastSeen = 0;
    bool hasPausedTime = false;

    void Describe(Fields& fields) override;
    void InitializeUserData() override;
    bool IsValid() const override;
    void Populate(Properties& dictionary) const override;
};

}  // namespace QModules::Analytics
