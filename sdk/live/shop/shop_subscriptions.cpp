// ShopManager: which subscriptions are held, and what they pay.
#include <algorithm>

#include "sdk/economy/items/items_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/live/shop/shop_manager.h"

namespace TalwickSdk {
namespace {

// Null both for an unknown item and for one of another kind, so callers need a single test.
std::shared_ptr<SubscriptionItemModel> FindSubscriptionItem(const std::string& itemName) {
    return std::dynamic_pointer_cast<SubscriptionItemModel>(ItemsManager::Instance()->GetItem(itemName));
}

}  // namespace

bool ShopManager::IsSubscription(const std::string& shopItemId) const {
    const ShopItemPtr item = GetShopItemModel(shopItemId);
    return item && item->IsSubscription();
}

bool ShopManager::CanSubscribe(const std::string& productId) const {
    return IapService && IapService->CanSubscribe(productId);
}

// Returns the first subscription in catalogue order for which the store has information. If
// "month" and "year" both give the item "vip", holding "year" answers "year" for "vip". Being held
// is not the same as being active, so GetSubscriptionRewards asks for that separately.
std::optional<std::string> ShopManager::HasExistingSubscriptionForGroup(const std::string& itemName) const {
    for (const ShopItemPtr& subscription : GetSubscriptionsByGroup(itemName)) {
        // Not !CanSubscribe, which also holds for a product that the store does not know.
        if (GetSubscriptionInfo(subscription->Id)) return subscription->Id;
    }
    return std::nullopt;
}

std::optional<std::string> ShopManager::HasExistingSubscriptionForGroup(const std::string& productId,
                                                                        const std::string& itemName) const {
    // With StoreIapService, CanSubscribe is false for a product that has a receipt, so a result
    // here names another member of the group, one that buying productId would replace.
    return CanSubscribe(productId) ? HasExistingSubscriptionForGroup(itemName) : std::nullopt;
}

std::vector<ShopItemPtr> ShopManager::GetSubscriptionsByGroup(const std::string& itemName) const {
    // A list of its own, so erasing from it leaves the catalogue as it is; the items themselves
    // are shared.
    std::vector<ShopItemPtr> group = GetAllShopItems();
    std::erase_if(group,
                  [&](const auto& item) { return !item->IsSubscription() || item->ItemName != itemName; });
    return group;
}

// Names each group once, in the order of first appearance: items giving "vip", "vip", "pass" yield
// "vip", "pass".
std::vector<std::string> ShopManager::GetSubscriptionsGroups() const {
    std::vector<std::string> groups;
    for (const ShopItemPtr& item : GetAllShopItems()) {
        if (item->IsSubscription() && std::ranges::count(groups, item->ItemName) == 0)
            groups.push_back(item->ItemName);
    }
    return groups;
}

bool ShopManager::ShouldGiveSubscriptionReward(const std::string& itemName) const {
    const auto item = FindSubscriptionItem(itemName);
    return item && item->ShouldGiveRewards();
}

// More than a query: HandleSubscription runs for each group that is held and active, and what it
// returns is collected under the group's name.
OrderedMap<std::string, TransactionResultModel> ShopManager::GetSubscriptionRewards() {
    OrderedMap<std::string, TransactionResultModel> rewards;
    for (const std::string& group : GetSubscriptionsGroups()) {
        const auto held = HasExistingSubscriptionForGroup(group);
        // The held id is needed first, because activity is asked by product, while rewards belong
        // to the group's item.
        if (!held || !IsSubscriptionActive(*held)) continue;
        TransactionResultModel result = HandleSubscription(group);
        // Groups that paid nothing are left out, so an empty map means there is nothing to show
        // the player.
        if (!result.Currencies.empty() || !result.Items.empty()) rewards[group] = std::move(result);
    }
    return rewards;
}

// GrantPurchase uses this too, for the first payment of a new subscription. An item of another
// kind gives an empty result, whose Error is not set by this method.
TransactionResultModel ShopManager::HandleSubscription(const std::string& itemName) {
    if (const auto item = FindSubscriptionItem(itemName)) return item->HandleSubscription();
    LogHelper::LogSdk(itemName + " is not a subscription item", LogHelper::SHOP_TAG);
    return {};
}

// Empty without a service, which callers such as HasExistingSubscriptionForGroup read as not held.
std::optional<Platform::SubscriptionInfo> ShopManager::GetSubscriptionInfo(
    const std::string& productId) const {
    return IapService ? IapService->GetSubscriptionInfo(productId) : std::nullopt;
}

bool ShopManager::IsSubscriptionActive(const std::string& productId) const {
    return IapService && IapService->IsSubscriptionActive(productId);
}

bool ShopManager::IsSubscriptionAutoRenewing(const std::string& productId) const {
    return IapService && IapService->IsSubscriptionAutoRenewing(productId);
}

std::int64_t ShopManager::GetSubscriptionRemainingTime(const std::string& productId) const {
    return IapService ? IapService->GetSubscriptionRemainingTime(productId) : 0;
}

// Without a service the answer is the present server time, so the subscription does not appear to
// have time left. StoreIapService falls back in the same way.
DateTime ShopManager::GetSubscriptionExpirationDate(const std::string& productId) const {
    return IapService ? IapService->GetSubscriptionExpirationDate(productId)
                      : TimeHelper::GetTimeInServerDateTime();
}

}  // namespace TalwickSdk
