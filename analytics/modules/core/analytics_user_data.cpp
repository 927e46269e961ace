/*
 * Builds, checks and exports the record of who the player is and how much they have played.
 * InitializeUserData fixes the cohort from one reading of the clock and copies the device's
 * details, and IsValid decides whether a loaded record can still be used. Describe names the
 * fields for storage, while Populate gives a smaller set under the names used in events.
 */
#include "analytics/modules/core/analytics_user_data.h"

#include "analytics/modules/core/analytics_module.h"
#include "analytics/modules/tracking/time_provider.h"
#include "engine/core/fields.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "platform/device/device.h"

namespace QModules::Analytics {
namespace {

namespace chrono = std::chrono;
namespace Device = Platform::Device;

// Compares the screen's diagonal with seven inches' worth of dots. At 400 dpi the limit is 2800,
// so 1080 by 2400, with a diagonal of about 2632, is a phone.
std::string DeviceType() {
    constexpr float LargestPhoneInches = 7;
    return glm::length(Screen::Size()) > LargestPhoneInches * Device::ScreenDpi() ? "tab" : "phone";
}

}  // namespace

// These names are the stored keys, so a renamed one no longer finds the value saved under the old
// name.
void AnalyticsUserData::Describe(Fields& fields) {
    AUserData::Describe(fields);
    fields("appName", appName);
    fields("deviceId", deviceId);
    fields("deviceType", deviceType);
    fields("idfa_gaid", idfa_gaid);
    fields("cohortDateTime", cohortDateTime);
    fields("cohortDay", cohortDay);
    fields("cohortDayNumber", cohortDayNumber);
    fields("cohortYearNumber", cohortYearNumber);
    fields("cohortWeekday", cohortWeekday);
    fields("cohortWeekNumber", cohortWeekNumber);
    fields("startVersion", startVersion);
    fields("appVersion", appVersion);
    fields("sessionCount", sessionCount);
    fields("sessionDuringDayCount", sessionDuringDayCount);
    fields("daysAfterInstall", daysAfterInstall);
    fields("activeDaysAfterInstall", activeDaysAfterInstall);
    fields("timeSpentInGame", timeSpentInGame);
    fields("installParamChanged", installParamChanged);
    fields("isNewUser", isNewUser);
    fields("lastSessionDateTime", lastSessionDateTime);
    fields("pauseSessionDateTime", pauseSessionDateTime);
    fields("hasOpenSession", hasOpenSession);
    fields("lastSeen", lastSeen);
    fields("hasPausedTime", hasPausedTime);
}

void AnalyticsUserData::InitializeUserData() {
    const UtcTime now = UtcNowProvider::instance.time();
    const auto today = chrono::floor<chrono::days>(now);
    const chrono::year year = chrono::year_month_day(today).year();
    const chrono::sys_days newYear = year / 1 / 1;
    const auto daysIntoYear = static_cast<int>((today - newYear).count());
    // Days from Monday to 1 January's weekday; chrono wraps the difference into 0 to 6, so a
    // Sunday gives 6 and not -1.
    const auto daysIntoFirstWeek = static_cast<int>((chrono::weekday(newYear) - chrono::Monday).count());

    // Setting the last session too, before there is one, makes the first StartSession see the same
    // day and not an extra active day.
    lastSessionDateTime = cohortDateTime = PackTime(now);
    cohortDay = DateText(now);
    cohortDayNumber = daysIntoYear + 1;
    cohortYearNumber = static_cast<int>(year);
    cohortWeekday = static_cast<int>(chrono::weekday(today).iso_encoding());
    // In a year that begins on a Sunday, 1 January gives (0 + 6) / 7 + 1 = 1, and the Monday after
    // it (1 + 6) / 7 + 1 = 2.
    cohortWeekNumber = (daysIntoYear + daysIntoFirstWeek) / 7 + 1;

    appName = Device::ProductName();
    startVersion = appVersion = Device::Version();
    deviceId = Device::Id();
    deviceType = DeviceType();
    isNewUser = true;
}

// A text of blanks counts as missing. The advertising id and installParamChanged are not checked,
// because both are filled in after the record is made.
bool AnalyticsUserData::IsValid() const {
    for (const std::string* text :
         {&appName, &deviceId, &cohortDay, &startVersion, &appVersion, &deviceType}) {
        if (Trim(*text).empty()) return false;
    }
    return cohortDayNumber > 0 && cohortYearNumber > 0 && sessionCount >= 0 && timeSpentInGame >= 0;
}

// The packed moments and the session flags stay out. The day's session count is missing here too,
// since the session events pass it themselves.
void AnalyticsUserData::Populate(Properties& dictionary) const {
    dictionary.insert({
        {"app", appName},
        {"uuid", deviceId},
        {"idfa_gaid", idfa_gaid},
        {"cohort_day", cohortDay},
        {"cohort_day_number", cohortDayNumber},
        {"cohort_year_number", cohortYearNumber},
        {"cohort_weekday", cohortWeekday},
        {"cohort_week_number", cohortWeekNumber},
        {"start_version", startVersion},
        {"device_type", deviceType},
        {"app_version", appVersion},
        {"session", sessionCount},
        {"days_after_install", daysAfterInstall},
        {"active_days_after_install", activeDaysAfterInstall},
        {"time_spent_in_game", timeSpentInGame},
        {"install_parameters_updated", installParamChanged},
        {"analytics_module_version", AnalyticsModule::VERSION},
    });
}

}  // namespace QModules::Analytics
