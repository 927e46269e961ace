#pragma once

#include <functional>
#include <vector>

#include "analytics/modules/adapters/adapters.h"
#include "analytics/modules/core/analytics_module_settings.h"
#include "analytics/modules/core/analytics_module_tracker.h"
#include "analytics/modules/core/install_parameters.h"

namespace QModules::Analytics {

class AdjustAdapterEnabled final : public IAdjustAdapter, public Object {
public:
    using AttributionHandler = std::function<void(const Platform::AdjustAttribution&)>;

    static constexpr const char* PROGRESSION_EVENTS_TRACKED_KEY = "PROGRESSION_EVENTS_TRACKED_KEY";

    /// The handler gets every attribution, in order and on the main thread.
    AdjustAdapterEnabled(const AnalyticsModuleSettings& settings, AnalyticsModuleTracker& analyticsTracker,
                         AttributionHandler onAttributionChanged);

    void Initialize(InstallParameters& installParameters) override;
    /// "price", with "currency" and perhaps "transactionId", becomes the event's revenue. A progression event
    /// is sent once, and only in the first days after the install.
    void TrackEvent(const std::string& eventName, const Properties& parameters) override;

private:
    /// What Adjust may call on any thread.
    AttributionHandler AttributionChangedDelegate();
    Routine SynchronizeAttributionChangedWithMainThread(Platform::AdjustAttribution attribution);
    Routine CheckForAttributionTimeout(InstallParameters* installParameters);

    const AnalyticsModuleSettings& settings_;
    AnalyticsModuleTracker& analyticsTracker_;
    AttributionHandler onAttributionChanged_;
    std::vector<std::string> progressionEventsTracked_;
    bool attributionArrived_ = false;
};

class AdjustAdapterDisabled final : public IAdjustAdapter {
public:
    void Initialize(InstallParameters& installParameters) override { installParameters.Timeout(); }
    void TrackEvent(const std::string&, const Properties&) override {}
};

}  // namespace QModules::Analytics
