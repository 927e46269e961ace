#pragma once

#include <optional>
#include <vector>

#include "analytics/modules/adapters/adapters.h"
#include "engine/core/object.h"
#include "platform/telemetry/firebase_analytics.h"

namespace QModules::Analytics {

/// Events wait for the dependency check, and are dropped if it fails. A value that reads as a number is
/// logged as one, so those that waited in the module's queue become numbers again.
class FirebaseAdapterEnabled final : public IFirebaseAdapter, public Object {
public:
    void Initialize() override;
    void TrackEvent(const std::string& eventName, const Properties& eventData) override;

private:
    struct FirebaseEventCache {
        std::string eventName;
        Platform::FirebaseAnalytics::Parameters parameters;
    };

    void DependenciesChecked(Platform::FirebaseAnalytics::DependencyStatus status);

    /// None until the check has answered.
    std::optional<bool> hasDependenciesOk_;
    std::vector<FirebaseEventCache> eventsToTrack_;
};

class FirebaseAdapterDisabled final : public IFirebaseAdapter {
public:
    void Initialize() override {}
    void TrackEvent(const std::string&, const Properties&) override {}
};

}  // namespace QModules::Analytics
