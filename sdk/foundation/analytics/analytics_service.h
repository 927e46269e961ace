// What the analytics facade reports, and the contract of the services it reports to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class BaseItemModel;
class RealMoneyCost;

/// An event's parameters, in the order they were added; empty for an event that has none.
using AnalyticsData = OrderedMap<std::string, Json>;

struct TransactionEventParamenterModel {
    std::string Key;
    double Amount = 0;
    /// "Currency", "Item", "Resource", "RM", or the class of a granted item.
    std::string Type;

    void Describe(Fields& fields);
};

/// One payment or grant.
struct TransactionEventModel {
    /// The class of the cost or transaction.
    std::string TransactionType;
    std::string Origin;
    /// Empty unless an item was granted.
    std::string ItemName;
    /// What the player gave up, and what the player received.
    std::vector<TransactionEventParamenterModel> Sinks;
    std::vector<TransactionEventParamenterModel> Sources;

    void Describe(Fields& fields);
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Calls back exactly once, now or later. Start-up waits for it.
    virtual void InitializeAnalytics(std::function<void()> initializationFinished) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void TrackSessionStartEvent() = 0;
    virtual void TrackSessionEndEvent() = 0;
    virtual void TrackErrorEvent() = 0;
    virtual void TrackTransactionEvent(const TransactionEventModel& data) = 0;
    virtual void TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) = 0;
    virtual void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
    /// No rule has been applied: a service that makes an "IapPurchase" event of it applies them itself.
    virtual void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                  const std::string& origin) = 0;
    /// The periodic call to flush queued work.
    virtual void DispatchEvents() = 0;
    /// With the name as it was reported.
    virtual void EventIgnored(const std::string& eventName, const AnalyticsData& data) = 0;
};

}  // namespace TalwickSdk
