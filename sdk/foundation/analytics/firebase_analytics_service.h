// The SDK's own analytics service, which hands reports to Firebase Analytics as they come. It has no queue
// and no session. The installer owns it for the run.
#pragma once

#include "sdk/foundation/analytics/analytics_service.h"
#include "sdk/foundation/configuration/sdk_configuration.h"

namespace TalwickSdk {

class FirebaseAnalyticsService : public IAnalyticsService {
public:
    void InitializeAnalytics(std::function<void()> initializationFinished) override;
    void SetUserId(const std::string& userId) final;

    /// Doubles, 64-bit numbers and texts keep their type; anything else is sent as its JSON text.
    void TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) override;
    /// Grants of currencies and items become "Earn_" and "Spend_" events. Other records are not sent.
    void TrackTransactionEvent(const TransactionEventModel& data) override;
    void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                          const std::string& origin) override;

    void TrackSessionStartEvent() override {}
    void TrackSessionEndEvent() override {}
    void TrackErrorEvent() final {}
    void DispatchEvents() final {}
    void EventIgnored(const std::string& /*eventName*/, const AnalyticsData& /*data*/) override {}

private:
    void LogEntry(const std::string& prefix, const TransactionEventParamenterModel& entry, bool asCurrency,
                  const TransactionEventModel& record) const;

    /// Has no rules until the service is initialised.
    AnalyticsConfiguration analyticsConfiguration_;
};

}  // namespace TalwickSdk
