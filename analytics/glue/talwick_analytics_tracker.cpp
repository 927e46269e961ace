/*
 * Gathers the game's user properties and passes events on to the base tracker's TrackEvent.
 * Populate reads the managers afresh at each call and skips those that are absent or not loaded,
 * so the set of properties can grow during a launch. The game mode marks both sides: progress
 * properties get "_lte" outside the main game, and generic events get "_LTE" in a limited-time
 * event. The store's purchase events switch interruptionToken on and off.
 */
#include "analytics/glue/talwick_analytics_tracker.h"

#include "engine/core/fields.h"
#include "game/factory/progression/progression_manager.h"
#include "sdk/economy/ads/ads_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/analytics/analytics_service.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/live/shop/shop_manager.h"

using Platform::Properties;
using QModules::Analytics::ETrackingEndpoint;

namespace {

void AddProgression(Properties& dictionary, const std::string& suffix) {
    const auto progression = ProgressionManager::Instance();
    if (!progression || !progression->IsLoaded) return;
    dictionary.emplace("current_level" + suffix, progression->GetCurrentProgressionLevelNumber());
    const ProgressionModel* level = progression->GetCurrentProgressionModel();
    // A level that needs no tasks has no share, which also keeps the division from a zero. With 3
    // of 8 tasks done the share is 0.375; the cast keeps it from being cut to 0.
    if (level != nullptr && level->MinAmountTasksNeeded > 0) {
        const float share =
            static_cast<float>(progression->GetTasksCompletedInThisLevel()) / level->MinAmountTasksNeeded;
        dictionary.emplace("current_level_progression" + suffix, AnalyticsValue(share).AsJson());
    }
    dictionary.emplace("total_tasks_completed" + suffix, progression->GetTotalTasksCompleted());
}

void AddPlayer(Properties& dictionary, const std::string& suffix) {
    using GameModeConstants::MAIN_GAME;
    const auto player = PlayerManager::Instance();
    if (!player || !player->IsLoaded()) return;
    // Potions are counted for the mode being played and so take the suffix. The spending figures
    // below are read from the main game in every mode and go without it.
    dictionary.emplace("current_potions" + suffix,
                       player->GetCurrencyBalance("upgrade", GameModeManager::CurrentGameMode()));
    dictionary.emplace("money_spent", player->GetCounter(CountersConstants::REAL_MONEY_SPENT, MAIN_GAME));
    dictionary.emplace("paying", player->GetFlag(FlagsConstants::IS_SPENDER, MAIN_GAME));
    dictionary.emplace("number_of_purchases", player->GetCounter("IAPAmount", MAIN_GAME));
}

void AddPoints(Properties& dictionary, const std::string& suffix) {
    const auto resources = ResourceManager::Instance();
    if (!resources || !resources->IsLoaded) return;
    dictionary.emplace("current_pralies" + suffix, resources->GetResourceAmount(ResourceManager::POINTS));
}

void AddVariant(Properties& dictionary) {
    const auto title = TitleManager::Instance();
    const std::string variant = title ? title->GetFromTitleData("variant") : "";
    // No title manager, an empty text and "none" all leave the property out.
    if (!variant.empty() && variant != "none") dictionary.emplace("variant", variant);
}

}  // namespace

void TalwickUserData::Describe(Fields& fields) {
    AUserData::Describe(fields);
    // Else the first events of every launch but the first, tracked before the trackers are initialised,
    // would go without them.
    if (fields.IsReading()) InitializeSession();
}

// Without an SdkManager both values stay as they were, so it can be called again once there is
// one.
void TalwickUserData::InitializeSession() {
    const auto sdk = SdkManager::Instance();
    if (!sdk) return;
    environment_ = sdk->Configuration.Environment;
    sdkVersion_ = sdk->Configuration.SdkVersion;
}

void TalwickUserData::Populate(Properties& dictionary) const {
    // Keeps the progress of an event apart from the main game's: level 12 is sent as current_level
    // in the one and as current_level_lte in the other.
    const std::string suffix =
        GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME ? "" : "_lte";
    dictionary.emplace("environment", environment_);
    dictionary.emplace("talwick_sdk_version", sdkVersion_);
    AddProgression(dictionary, suffix);
    AddPlayer(dictionary, suffix);
    AddPoints(dictionary, suffix);
    AddVariant(dictionary);
}

TalwickAnalyticsTracker::TalwickAnalyticsTracker() {
    const auto release = [this] { interruptionToken.isActive = false; };
    // A purchase ends in success or in failure, and both have to release the token, or it would
    // stay active after the store's screen has gone.
    ShopManager::OnPurchaseStart.Subscribe(this, [this] { interruptionToken.isActive = true; });
    ShopManager::OnPurchaseSuccess.Subscribe(this, release);
    ShopManager::OnPurchaseFail.Subscribe(this, release);
    AdsManager::OnRewardedVideoClosed.Subscribe(this, release);
}

// Name and data are taken by value because both may be changed here, while the caller's own stay
// as they were.
void TalwickAnalyticsTracker::TrackGenericEvent(std::string eventName, Properties eventData) const {
    const auto events = LimitedTimeEventsManager::Instance();
    if (events && GameModeManager::CurrentGameMode() == GameModeConstants::LIMITED_TIME_EVENT) {
        eventName += "_LTE";
        // The suffix depends on the mode alone; the id is added only if an event is active at that
        // moment.
        if (const auto* active = events->ActiveEvent()) eventData["event_id"] = active->Id();
    }
    TrackEvent(eventName, eventData, ETrackingEndpoint::AMPLITUDE);
}

void TalwickAnalyticsTracker::TrackEventEndpoint(const std::string& eventName, const Properties& eventData,
                                                 ETrackingEndpoint endpoint) const {
    TrackEvent(eventName, eventData, endpoint);
}
