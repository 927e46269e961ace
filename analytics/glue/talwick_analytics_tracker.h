// The game's tracker, one for the run. It adds the player's progress to the user properties, and keeps the
// session going while the store's purchase screen has the foreground.
#pragma once

#include <string>

#include "analytics/modules/tracking/tracker.h"
#include "engine/core/json.h"
#include "game/prelude.h"

/// It stores nothing: each property is read when asked for, and is missing until its manager has loaded.
class TalwickUserData final : public QModules::Analytics::AUserData {
public:
    /// What the record does not store is the running build's, in a record read back too.
    void Describe(Fields& fields) override;
    void InitializeUserData() override { InitializeSession(); }
    bool IsValid() const override { return true; }
    void Populate(Platform::Properties& dictionary) const override;

    void InitializeSession();

private:
    /// Null while no configuration is loaded.
    Json environment_;
    Json sdkVersion_;
};

class TalwickAnalyticsTracker final : public QModules::Analytics::AScriptableTrackerOf<TalwickUserData> {
public:
    TalwickAnalyticsTracker();

    std::string preferenceKey() const override { return "Talwick_User_Data"; }
    void Initialize() override { userData().InitializeSession(); }

    /// To Amplitude; in a limited-time event, with "_LTE" after the name and with "event_id".
    void TrackGenericEvent(std::string eventName, Platform::Properties eventData) const;
    /// As it is.
    void TrackEventEndpoint(const std::string& eventName, const Platform::Properties& eventData,
                            QModules::Analytics::ETrackingEndpoint endpoint) const;
};
