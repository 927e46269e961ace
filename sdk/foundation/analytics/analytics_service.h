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

/// A parameter that remembers whether it was given as a 32-bit number, which some services send as text.
class AnalyticsValue : public Json {
public:
    AnalyticsValue() = default;
    template <class T>
        requires std::convertible_to<T, Json>
    AnalyticsValue(T value) : Json(std::move(value)), isNarrow_(std::is_arithmetic_v<T> && sizeof(T) < 8) {}

    /// True for a float, a boolean, and a whole number of fewer than 64 bits.
    bool IsNarrow() const { return isNarrow_; }
    /// A float has the digits it would be written with, and not those that widening adds.
    Json AsJson() const;

private:
    bool isNarrow_ = false;
};

/// An event's parameters, in the order they were added; empty for an event that has none.
using AnalyticsData = OrderedMap<std::string, AnalyticsValue>;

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

namespace Engine {

class JsonReader;
class JsonWriter;
template <class T>
struct Convert;

template <>
struct Convert<TalwickSdk::AnalyticsValue> {
    static void Read(TalwickSdk::AnalyticsValue& value, const Json& json, JsonReader&) { value = json; }
    static Json Write(const TalwickSdk::AnalyticsValue& value, JsonWriter&) { return value.AsJson(); }
};

}  // namespace Engine
