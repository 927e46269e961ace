/*
 * Turns start, pause, resume and quit into one session at a time, kept in the stored user data so
 * that the next run can close what a dead one left open. StartSession first ends such a session at
 * the last known sign of life, then lets a fresh logic object update the counters, and only then
 * tracks the start. Pauses and tracked events leave the timestamps from which LastActive finds
 * that moment.
 */
#include "analytics/modules/core/analytics_module_tracker.h"

#include "analytics/modules/core/analytics_module.h"
#include "engine/core/math.h"
#include "platform/device/device.h"

namespace QModules::Analytics {
namespace {

namespace chrono = std::chrono;

UtcTime Now() {
    return UtcNowProvider::instance.time();
}

double SecondsBetween(UtcTime from, UtcTime to) {
    return chrono::duration<double>(to - from).count();
}

}  // namespace

void AnalyticsModuleTrackerLogic::StartSession(const ITimeProvider& clock) {
    const UtcTime now = clock.time();
    userData_.hasOpenSession = true;
    ++userData_.sessionCount;

    // Must run before lastSessionDateTime is overwritten below. InitializeUserData sets that field
    // to the install moment, so a first session on the same UTC day makes the day's count 1 and
    // adds no active day.
    if (chrono::floor<chrono::days>(now) ==
        chrono::floor<chrono::days>(UnpackTime(userData_.lastSessionDateTime))) {
        ++userData_.sessionDuringDayCount;
    } else {
        userData_.sessionDuringDayCount = 1;
        ++userData_.activeDaysAfterInstall;
    }

    // Full 24-hour spans, not calendar days: installed at 23:00 and opened at 01:00, the player is
    // still at 0, though activeDaysAfterInstall has gone up.
    const auto sinceInstall = chrono::duration_cast<chrono::days>(now - UnpackTime(userData_.cohortDateTime));
    userData_.daysAfterInstall = userData_.cohortDateTime > 0 ? static_cast<int>(sinceInstall.count()) : 0;
    userData_.lastSessionDateTime = PackTime(now);
}

void AnalyticsModuleTrackerLogic::UpdateTimeSpentInGame(float seconds) {
    // Fractions add up and only the total is truncated: from 100, three steps of 0.4 store 100,
    // 100 and 101.
    internalTimeSpentInGame_ += seconds;
    userData_.timeSpentInGame = Truncate(timeSpentInGameOnSessionStart_ + internalTimeSpentInGame_);
}

void AnalyticsModuleTracker::OnBeforeTrackEvent(const std::string& /*eventName*/) {
    userData().lastSeen = PackTime(Now());
    userData().Save();
}

void AnalyticsModuleTracker::StartSession() {
    AnalyticsUserData& data = userData();
    EndSession(CustomTimeProvider(LastActive()));
    // A new logic object takes the stored play time as its base, so this comes before any time of
    // the new session is added.
    logic_.emplace(data).StartSession(UtcNowProvider::instance);
    data.appVersion = Platform::Device::Version();

    if (data.isNewUser) {
        TrackEvent(AnalyticsEvents::LAUNCH_FIRST_TIME, {}, ETrackingEndpoint::AMPLITUDE);
        data.isNewUser = false;
    }
    TrackEvent(AnalyticsEvents::LAUNCH_SESSION_STARTED, {{"session_during_day", data.sessionDuringDayCount}},
               ETrackingEndpoint::AMPLITUDE);
    data.Save();
}

// Leaves the session open. If the run dies in the background, this moment becomes the session's
// end.
void AnalyticsModuleTracker::PauseSession() {
    userData().pauseSessionDateTime = PackTime(Now());
    userData().hasPausedTime = true;
    userData().Save();
}

void AnalyticsModuleTracker::ResumeSession() {
    const bool awayTooLong =
        SecondsBetween(LastActive(), Now()) > AnalyticsModule::settings().maxSessionPauseTime;
    if (awayTooLong || !hasOpenSession()) StartSession();
}

void AnalyticsModuleTracker::HandleQuit() {
    EndSession(UtcNowProvider::instance);
}

void AnalyticsModuleTracker::UpdateTimeSpentInGame(float seconds) {
    if (logic_) logic_->UpdateTimeSpentInGame(seconds);
}

void AnalyticsModuleTracker::OnInstallParametersReceived() {
    userData().installParamChanged = DateText(Now());
    userData().Save();
    TrackEvent(AnalyticsEvents::INSTALL_PARAMETERS_RECEIVED, {}, ETrackingEndpoint::AMPLITUDE);
    TrackEvent(AnalyticsEvents::INSTALL_PARAMETERS_RECEIVED, {}, ETrackingEndpoint::ADJUST);
}

UtcTime AnalyticsModuleTracker::LastActive() {
    const AnalyticsUserData& data = userData();
    const UtcTime pause = UnpackTime(data.pauseSessionDateTime);
    // A pause older than the session's start belongs to an earlier session: with a start at 10:00,
    // a pause at 09:50 is passed over for lastSeen.
    const bool pausedInThisSession = data.hasPausedTime && pause >= UnpackTime(data.lastSessionDateTime);
    return pausedInThisSession ? pause : UnpackTime(data.lastSeen);
}

void AnalyticsModuleTracker::EndSession(const ITimeProvider& clock) {
    AnalyticsUserData& data = userData();
    // Keeps a session from being reported twice, as when StartSession follows a quit that has
    // already closed it.
    if (!data.hasOpenSession) return;
    // The player may have set the clock back.
    const double seconds = std::max(0.0, SecondsBetween(UnpackTime(data.lastSessionDateTime), clock.time()));
    TrackEvent(AnalyticsEvents::LAUNCH_SESSION_COMPLETED,
               {{"session_time", seconds}, {"session_during_day", data.sessionDuringDayCount}},
               ETrackingEndpoint::AMPLITUDE);
    data.hasOpenSession = false;
    data.Save();
}

}  // namespace QModules::Analytics
