/*
 * Turns each report into Firebase calls at once, on the caller's thread of control. Custom events
 * have their values converted one by one, while a transaction is split into one event per entry it
 * reports. A purchase first passes the configured rules for ignoring and naming, then takes the
 * custom event's path. InitializeAnalytics has to run before the configured rules apply.
 */
#include "sdk/foundation/analytics/firebase_analytics_service.h"

#include "platform/telemetry/firebase_analytics.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/items/item_models.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {
namespace {

namespace Firebase = Platform::FirebaseAnalytics;

// The order of the tests decides the type. Narrow numbers are caught before the numeric cases, so
// a narrow 5 goes out as the text "5" and a 64-bit 5 as an integer. Integers are tested before
// other numbers, or they would be sent as doubles.
Firebase::Parameter ToParameter(const std::string& name, const AnalyticsValue& value) {
    const Json json = value.AsJson();
    if (json.IsString()) return {name, json.AsString()};
    if (value.IsNarrow() || !json.IsNumber()) return {name, JsonHelper::SerializeObject(json, false)};
    if (json.IsInteger()) return {name, json.AsInteger()};
    return {name, json.AsNumber()};
}

std::string DebugText(const AnalyticsData& data) {
    return data.empty() ? "null" : JsonHelper::SerializeObject(data);
}

}  // namespace

void FirebaseAnalyticsService::InitializeAnalytics(std::function<void()> initializationFinished) {
    // This is a copy, so a configuration changed later is not seen until the next initialisation.
    // With none configured, the defaults apply.
    analyticsConfiguration_ =
        SdkManager::Instance()->Configuration.AnalyticsConfiguration.value_or(AnalyticsConfiguration());
    Firebase::SetCollectionEnabled(true);
    // Runs before this method returns, and must not be empty.
    initializationFinished();
}

void FirebaseAnalyticsService::SetUserId(const std::string& userId) {
    Firebase::SetUserId(userId);
}

// The name is sent as given: the ignore and naming rules are the caller's business, as in
// TrackIapPurchase.
void FirebaseAnalyticsService::TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) {
    Firebase::Parameters parameters;
    for (const auto& [key, value] : data) parameters.push_back(ToParameter(key, value));
    Firebase::LogEvent(eventName, parameters);
    if (LogHelper::LogsAnalytics()) {
        LogHelper::LogAnalytics(fmt::format("Type: {} Data: {}", eventName, DebugText(data)));
    }
}

// A currency record yields at most one event, for its first source or, with no sources, its first
// sink. An item record yields one for each source and sink, and entries of type "Currency" among
// them are named like currencies.
void FirebaseAnalyticsService::TrackTransactionEvent(const TransactionEventModel& data) {
    if (data.TransactionType == "CurrencyTransaction") {
        if (!data.Sources.empty()) return LogEntry("Earn_", data.Sources.front(), true, data);
        if (!data.Sinks.empty()) LogEntry("Spend_", data.Sinks.front(), true, data);
    } else if (data.TransactionType == "ItemTransaction") {
        for (const auto& source : data.Sources) LogEntry("Earn_", source, source.Type == "Currency", data);
        for (const auto& sink : data.Sinks) LogEntry("Spend_", sink, sink.Type == "Currency", data);
    }
}

// A currency is named by its key, an item by its type. 50 of key "Coins" is logged under the
// suffixed form of "Earn_Coins", while an item "Sword" of type "Weapon" goes under that of
// "Earn_Weapon", with "Sword" as ItemName.
void FirebaseAnalyticsService::LogEntry(const std::string& prefix,
                                        const TransactionEventParamenterModel& entry, bool asCurrency,
                                        const TransactionEventModel& record) const {
    const std::string name =
        analyticsConfiguration_.SuffixedName(prefix + (asCurrency ? entry.Key : entry.Type));
    if (asCurrency) {
        Firebase::LogEvent(name, {{Firebase::ParameterValue, entry.Amount}, {"Origin", record.Origin}});
    } else {
        Firebase::LogEvent(name,
                           {{"ItemName", entry.Key}, {"Value", entry.Amount}, {"Origin", record.Origin}});
    }
    // The log shows the whole record, so an item record with three entries is written three times.
    if (LogHelper::LogsAnalytics()) {
        LogHelper::LogAnalytics(fmt::format("Type: {} Data: {}", name, JsonHelper::SerializeObject(record)));
    }
}

void FirebaseAnalyticsService::TrackCustomProperty(const std::string& propertyName,
                                                   const std::string& propertyValue) {
    Firebase::SetUserProperty(propertyName, propertyValue);
    LogHelper::LogAnalytics(fmt::format("Custom Property Type: {} Data: {}", propertyName, propertyValue));
}

void FirebaseAnalyticsService::TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                                const std::string& origin) {
    const std::string eventName = "IapPurchase";
    const AnalyticsData data{{"ItemName", itemModel.ItemName},
                             {"origin", origin},
                             {"price", cost.RealMoneyValue},
                             {"sku", cost.GoogleSKU}};
    // The rules are asked about the plain name, before TrackedName changes it. EventIgnored does
    // nothing here but is virtual, so a derived service can still take note of the event.
    if (analyticsConfiguration_.Ignores(eventName)) return EventIgnored(eventName, data);
    TrackCustomEvent(analyticsConfiguration_.TrackedName(eventName), data);
}

}  // namespace TalwickSdk
