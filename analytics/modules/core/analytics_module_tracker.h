// The module's own tracker: it opens and closes sessions, and counts them and the time played. A session
// that a run left open is closed at the start of the next.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "analytics/modules/core/analytics_user_data.h"
#include "analytics/modules/tracking/time_provider.h"
#include "analytics/modules/tracking/tracker.h"

namespace QModules::Analytics {

namespace AnalyticsEvents {
constexpr const char* LAUNCH_FIRST_TIME = "LAUNCH_FIRST_TIME";
constexpr const char* LAUNCH_SESSION_STARTED = "LAUNCH_SESSION_STARTED";
constexpr const char* LAUNCH_SESSION_COMPLETED = "LAUNCH_SESSION_COMPLETED";
constexpr const char* INSTALL_PARAMETERS_RECEIVED = "INSTALL_PARAMETERS_RECEIVED";
}  // namespace AnalyticsEvents

/// The arithmetic of one session, on a record that outlives it.
class AnalyticsModuleTrackerLogic {
public:
    explicit AnalyticsModuleTrackerLogic(AnalyticsUserData& userData)
        : userData_(userData), timeSpentInGameOnSessionStart_(userData.timeSpentInGame) {}

    void StartSession(const ITimeProvider& clock);
    void UpdateTimeSpentInGame(float seconds);

private:
    AnalyticsUserData& userData_;
    int timeSpentInGameOnSessionStart_;
    double internalTimeSpentInGame_ = 0;
};

class AnalyticsModuleTracker final : public AScriptableTrackerOf<AnalyticsUserData> {
public:
    int executionOrder() const override { return std::numeric_limits<int>::min(); }
    std::string preferenceKey() const override { return "AnalyticsModule_User_Data"; }
    void Initialize() override {}
    void OnBeforeTrackEvent(const std::string& eventName) override;

    bool hasOpenSession() { return userData().hasOpenSession; }
    int daysAfterInstall() { return userData().daysAfterInstall; }
    void SetIDFA_GAID(const std::string& id) { userData().idfa_gaid = id; }

    void StartSession();
    void PauseSession();
    /// After a pause longer than the settings allow, the session ends at that pause and a new one starts.
    void ResumeSession();
    void HandleQuit();
    void UpdateTimeSpentInGame(float seconds);
    void OnInstallParametersReceived();

private:
    /// The open session's latest pause, or else its latest event.
    UtcTime LastActive();
    void EndSession(const ITimeProvider& clock);

    std::optional<AnalyticsModuleTrackerLogic> logic_;
};

}  // namespace QModules::Analytics
