/*
 * Puts the facade's reports into the publisher's event names and hands them to the game's tracker.
 * InitializeAnalytics has to run first: it finds the tracker, starts the country lookup and starts
 * the module, and until tracker_ is set both private senders drop what they get. Named events go
 * through TrackGenericEvent; events meant for chosen endpoints go through TrackEventEndpoint,
 * which can also hold an event to once per player. The free helper reaches that second path from
 * anywhere by looking for this service in the facade, and a purchase uses both paths.
 */
#include "analytics/glue/amplitude_analytics_service.h"

#include "analytics/glue/amplitude_service_instance.h"
#include "analytics/modules/core/analytics_module.h"
#include "engine/core/log.h"
#include "platform/device/settings.h"
#include "platform/http/http.h"
#include "platform/storage/preferences.h"
#include "platform/telemetry/amplitude.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/items/item_models.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/player/player_manager.h"

using Platform::Properties;
using namespace QModules::Analytics;

namespace {

// Absent until a lookup succeeds, then 1 for a listed country and 0 for any other.
constexpr const char* ValidGeoKey = "PLAYER_VALID_GEO";
constexpr int GeoNotAsked = -1;
// The whole reply has to equal one of these, case included: "US" matches, "us" does not.
constexpr std::array<std::string_view, 4> ValidGeos{"US", "CA", "KR", "JP"};

/// What is left of a price when the store has had its share.
constexpr double NetRevenueShare = 0.7;

void CheckGeo() {
    const std::string host = Platform::Settings::Text("Telemetry.GeoHost");
    // A stored answer is final for the install, so a player who later moves keeps the first
    // country's result.
    if (host.empty() || Platform::Preferences::GetInt(ValidGeoKey, GeoNotAsked) != GeoNotAsked) return;
    Platform::Http::Send({.Url = "https://" + host + "/feeder/geo"},
                         [](const Platform::HttpResponse& response) {
                             // A request that failed says nothing of the country, so the next start asks
                             // again.
                             if (!response.IsSuccess()) return;
                             // A country that is not listed is stored as 0 rather than left
                             // absent, so it too ends the asking.
                             Platform::Preferences::SetInt(
                                 ValidGeoKey, std::ranges::count(ValidGeos, response.Body) != 0 ? 1 : 0);
                         });
}

/// Empty when there is no such parameter.
std::string TextOf(const AnalyticsData& data, const std::string& key) {
    return ValueOr(data, key).AsJson().ToText();
}

/// Those of the named parameters that are there, as texts under their new names.
Properties Renamed(const AnalyticsData& data,
                   std::initializer_list<std::pair<const char*, const char*>> names) {
    // Parameters that are not named are dropped. With the pair taskId and task_id, a report that
    // holds taskId and one other parameter yields task_id alone.
    Properties renamed;
    for (const auto& [from, to] : names) {
        if (data.contains(from)) renamed[to] = TextOf(data, from);
    }
    return renamed;
}

}  // namespace

void AmplitudeAnalyticsService::InitializeAnalytics(std::function<void()> initializationFinished) {
    // A scene that lacks the tracker goes without the game's events, but still starts.
    LogFailures([this] {
        // If the lookup throws, the assignment never happens and tracker_ stays null, which both
        // senders check for.
        tracker_ =
            AScriptableTracker::Named<TalwickAnalyticsTracker>(AmplitudeServiceInstance::Instance()->Tracker);
    });
    // Nothing waits for the reply, so during a first launch IsPlayerInValidGeo may still be false
    // for a listed country.
    CheckGeo();
    Routines::Start(this, StartModule(std::move(initializationFinished)));
}

// The callback is taken by value because the routine outlives the call that starts it; a reference
// could dangle once co_await has suspended.
Routine AmplitudeAnalyticsService::StartModule(std::function<void()> initializationFinished) {
    const Completion<> ready = AnalyticsModule::Initialize();
    co_await ready;
    initializationFinished();
}

// False means either a country that is not listed or one that is not known yet.
bool AmplitudeAnalyticsService::IsPlayerInValidGeo() {
    return Platform::Preferences::GetInt(ValidGeoKey, GeoNotAsked) == 1;
}

void AmplitudeAnalyticsService::SetUserId(const std::string& userId) {
    // Goes straight to the Amplitude client, so it works without a tracker.
    Platform::Amplitude::Instance().SetUserId(userId);
}

// Sources are gains and sinks are spending; a transaction with both reports its gains first, with
// one event for each entry that counts.
void AmplitudeAnalyticsService::TrackTransactionEvent(const TransactionEventModel& data) {
    TrackEntries(data.Sources, data.Origin, "CURRENCY_HARD_GAINED", "CURRENCY_SOFT_GAINED");
    TrackEntries(data.Sinks, data.Origin, "CURRENCY_HARD_SPENT", "CURRENCY_SOFT_SPENT");
}

void AmplitudeAnalyticsService::TrackEntries(const std::vector<TransactionEventParamenterModel>& entries,
                                             const std::string& origin, const char* hardEvent,
                                             const char* softEvent) const {
    for (const TransactionEventParamenterModel& entry : entries) {
        if (entry.Type != "Currency" && entry.Type != "Resource") continue;
        // The key alone picks the event, so whatever is not "hard" counts as soft, resources
        // included. A Currency entry "hard" of 50 among the sources becomes CURRENCY_HARD_GAINED
        // with value 50 and type "hard".
        TrackGenericEvent(entry.Key == "hard" ? hardEvent : softEvent,
                          {{"reason", origin}, {"value", entry.Amount}, {"type", entry.Key}});
    }
}

void AmplitudeAnalyticsService::TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) {
    Properties properties;
    for (const auto& [key, value] : data) properties[key] = value.AsJson();
    TrackGenericEvent(eventName, properties);
}

void AmplitudeAnalyticsService::TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                                 const std::string& origin) {
    using namespace VornatekEventsConstants;
    // Both first-purchase events are tried at every purchase, and the player's flags stop the
    // repeats. Each has its own name and so its own flag, which lets one go to Adjust and the
    // other to Firebase.
    VornatekEventsHelper::TrackEventEndpoint(UNIQUE_FIRST_IAP, {}, {ETrackingEndpoint::ADJUST}, true);
    VornatekEventsHelper::TrackEventEndpoint(UNIQUE_FIRST_PURCHASE, {}, {ETrackingEndpoint::FIREBASE}, true);

    // RealMoneyValue counts hundredths: 499 is a price of 4.99.
    const double price = cost.RealMoneyValue / 100.0;
    TrackGenericEvent("SHOP_PURCHASE_ADDED", {{"pack_id", cost.GoogleSKU},
                                              {"price", fmt::format("{}", static_cast<float>(price))},
                                              {"offer_id", itemModel.ItemName},
                                              {"type", origin}});
    // Adjust gets the net amount, 4.99 * 0.7 = 3.493, while the shop event above carries the full
    // price. The currency must be there, as the Adjust adapter refuses a price without one.
    TrackEventEndpoint(IAP_PURCHASE_ADDED, {{"price", price * NetRevenueShare}, {"currency", "USD"}},
                       {ETrackingEndpoint::ADJUST}, false);
}

void AmplitudeAnalyticsService::EventIgnored(const std::string& eventName, const AnalyticsData& data) {
    // The result becomes part of the event's name: "COMPLETED" gives TUTORIAL_STAGE_COMPLETED.
    // Keys are matched by case, and this one is "Result" where the task event has "result".
    if (eventName == "TutorialAction") {
        TrackGenericEvent("TUTORIAL_STAGE_" + TextOf(data, "Result"),
                          Renamed(data, {{"TutorialId", "tutorial_id"}, {"StageName", "stage_id"}}));
    } else if (eventName == "TaskAction") {
        TrackGenericEvent("GAME_TASK_" + TextOf(data, "result"), Renamed(data, {{"taskId", "task_id"}}));
    } else if (eventName == "UIInteraction" && TextOf(data, "UIAction") == "Show") {
        // Other UI actions, such as closing a panel, send nothing.
        TrackGenericEvent("POPUP_POPUP_SHOWN", Renamed(data, {{"UIName", "type"}}));
    }
}

void AmplitudeAnalyticsService::TrackGenericEvent(const std::string& eventName,
                                                  const Properties& data) const {
    if (tracker_) tracker_->TrackGenericEvent(eventName, data);
}

void AmplitudeAnalyticsService::TrackEventEndpoint(const std::string& eventName, const Properties& data,
                                                   const Endpoints& endpoints, bool unique) const {
    // Checked before the flag is touched, so that a unique event is not used up while there is no
    // tracker to send it.
    if (!tracker_) return;
    if (unique) {
        const auto player = PlayerManager::Instance();
        // The flag bears the event's name and is kept under the main game whatever mode is being
        // played. It covers all endpoints together: once sent to one, a unique event is not sent
        // later to another.
        if (player->GetFlag(eventName, GameModeConstants::MAIN_GAME)) return;
        player->SetFlag(eventName, true, GameModeConstants::MAIN_GAME);
    }
    for (const ETrackingEndpoint endpoint : endpoints)
        tracker_->TrackEventEndpoint(eventName, data, endpoint);
}

void VornatekEventsHelper::TrackEventEndpoint(const std::string& eventName, const Properties& data,
                                              const AmplitudeAnalyticsService::Endpoints& endpoints,
                                              bool unique) {
    const auto facade = AnalyticsManager::Instance();
    if (!facade) return;
    for (const auto& service : facade->AnalyticsServices) {
        // The first service of this class takes the event and ends the search, so it is sent
        // through one service only.
        if (const auto* game = dynamic_cast<const AmplitudeAnalyticsService*>(service.get())) {
            return game->TrackEventEndpoint(eventName, data, endpoints, unique);
        }
    }
}
