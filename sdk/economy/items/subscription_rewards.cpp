/*
 * Grants a subscription's rewards and remembers, in the player's data, that they were granted.
 * HandleSubscription first looks at a counter to decide on the one-off reward, then asks
 * ShouldGiveRewards whether the regular one is due, and merges both results. The timer and the
 * counter are written only after a regular grant. Both are kept under the main game, so every mode
 * shares one subscription state.
 */
#include <chrono>

#include "sdk/economy/items/item_models.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {
namespace {

using GameModeConstants::MAIN_GAME;

// The keys are built from ItemName: an item "vip" uses "vip_times" and "vip_timer". Renaming an
// item therefore starts its subscription afresh.
std::string TimesKey(const BaseItemModel& item) {
    return item.ItemName + "_times";
}

std::string TimerKey(const BaseItemModel& item) {
    return item.ItemName + "_timer";
}

// Keeps the year with the month, so the same month of two different years does not compare as
// equal.
std::chrono::year_month MonthOf(DateTime date) {
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
    return day.year() / day.month();
}

}  // namespace

TransactionResultModel SubscriptionItemModel::HandleSubscription() const {
    PlayerManager& player = *PlayerManager::Instance();
    TransactionResultModel result;
    if (player.GetCounter(TimesKey(*this), MAIN_GAME) == 0) {
        result = HandleReward(FirstTimeItems, "first_subscription_reward");
    }
    if (!ShouldGiveRewards()) return result;

    result.Union(HandleReward(Items, "subscription_reward"));
    // The period restarts from the moment of the grant. A daily reward collected after three days
    // is paid once, and the next is due 24 hours later.
    player.SetTimer(TimerKey(*this), TimeHelper::GetTimeInServer(), MAIN_GAME, false);
    player.SetCounter(TimesKey(*this), 1, MAIN_GAME, true);
    return result;
}

TransactionResultModel SubscriptionItemModel::HandleReward(const std::optional<Drops>& items,
                                                           const std::string& origin) const {
    if (!items) return {};

    // Wraps the loose drops in a temporary bundle, because ItemTransaction works on an item. The
    // origin doubles as the bundle's name.
    auto bundle = std::make_shared<BundleItemModel>();
    bundle->ItemName = origin;
    bundle->Items = *items;
    return ItemTransaction(bundle, 1).ApplyTransaction(origin, true);
}

bool SubscriptionItemModel::ShouldGiveRewards() const {
    const std::int64_t lastReward = PlayerManager::Instance()->GetTimer(TimerKey(*this), MAIN_GAME);
    // No timer yet means no regular reward so far, so the first is due whatever Frequency says.
    if (lastReward == 0) return true;

    const DateTime last = TimeHelper::FromUnixTime(lastReward);
    const DateTime now = TimeHelper::GetTimeInServerDateTime();
    // Daily and weekly count elapsed time, not calendar days: 23 hours across midnight is too
    // early. Monthly compares calendar months, so a reward on 31 January is followed by one due on
    // 1 February. Any other Frequency gives nothing more.
    if (Frequency == "Daily") return now - last >= std::chrono::days(1);
    if (Frequency == "Weekly") return now - last >= std::chrono::weeks(1);
    return Frequency == "Monthly" && MonthOf(now) != MonthOf(last);
}

}  // namespace TalwickSdk
