// The game's service behind the SDK's analytics facade, and the only client of the analytics module: it
// starts the module, and puts the facade's reports into the publisher's vocabulary. The installer owns it for
// the run. What is reported before InitializeAnalytics is lost.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/glue/talwick_analytics_tracker.h"
#include "engine/core/routine.h"
#include "sdk/foundation/analytics/analytics_service.h"

namespace VornatekEventsConstants {
constexpr const char* UNIQUE_FIRST_IAP = "UNIQUE_FIRST_IAP";
constexpr const char* UNIQUE_FIRST_PURCHASE = "UNIQUE_FIRST_PURCHASE";
constexpr const char* IAP_PURCHASE_ADDED = "IAP_PURCHASE_ADDED";
}  // namespace VornatekEventsConstants

class AmplitudeAnalyticsService final : public IAnalyticsService, public Object {
public:
    using Endpoints = std::vector<QModules::Analytics::ETrackingEndpoint>;

    /// Calls back when the module may send, which takes a while only if an attribution is awaited.
    void InitializeAnalytics(std::function<void()> initializationFinished) override;
    void SetUserId(const std::string& userId) override;
    void TrackTransactionEvent(const TransactionEventModel& data) override;
    void TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) override;
    void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                          const std::string& origin) override;
    /// Tutorial, task and panel events are ignored by the facade so that they can be reshaped here.
    void EventIgnored(const std::string& eventName, const AnalyticsData& data) override;

    // The module keeps its own sessions, properties and timing.
    void TrackSessionStartEvent() override {}
    void TrackSessionEndEvent() override {}
    void TrackErrorEvent() override {}
    void TrackCustomProperty(const std::string& /*propertyName*/,
                             const std::string& /*propertyValue*/) override {}
    void DispatchEvents() override {}

    /// Sends the event as it is. A unique one is sent once for a player, whose save remembers it.
    void TrackEventEndpoint(const std::string& eventName, const Platform::Properties& data,
                            const Endpoints& endpoints, bool unique) const;

    /// Whether the lookup at the setting "Telemetry.GeoHost", made once for an install, named a listed
    /// country.
    static bool IsPlayerInValidGeo();

private:
    Routine StartModule(std::function<void()> initializationFinished);
    void TrackGenericEvent(const std::string& eventName, const Platform::Properties& data) const;
    void TrackEntries(const std::vector<TransactionEventParamenterModel>& entries, const std::string& origin,
                      const char* hardEvent, const char* softEvent) const;

    std::shared_ptr<TalwickAnalyticsTracker> tracker_;
};

namespace VornatekEventsHelper {

/// Through the facade's AmplitudeAnalyticsService; without one it does nothing.
void TrackEventEndpoint(const std::string& eventName, const Platform::Properties& data,
                        const AmplitudeAnalyticsService::Endpoints& endpoints, bool unique);

}  // namespace VornatekEventsHelper
