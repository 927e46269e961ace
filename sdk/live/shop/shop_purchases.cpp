// ShopManager: buying, for the game's currencies and through the store.
#include <algorithm>

#include "sdk/economy/costs/costs.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/live/shop/shop_manager.h"
#include "sdk/live/shop/shop_timers.h"

namespace TalwickSdk {
namespace {

using GameModeConstants::MAIN_GAME;

// The flag is kept in MAIN_GAME whatever mode is being played, because GrantPurchase looks for it
// there. A purchase with the transaction id "A1" gets the flag "Transaction_A1".
std::string GrantedFlag(const Platform::StorePurchase& purchase) {
    return "Transaction_" + purchase.TransactionId;
}

std::string UnknownItem(const std::string& shopItemId) {
    return fmt::format("ShopManager :: item {} does not exist", shopItemId);
}

/// Real money that is only part of a price would never be charged.
bool AsksForRealMoney(const std::shared_ptr<ICost>& cost) {
    // A null cost also gives a null pointer here, so it falls through to the second branch and
    // counts as no real money. The recursion reaches a composite inside a composite.
    const auto* composite = dynamic_cast<const CompositeCost*>(cost.get());
    return composite != nullptr ? std::ranges::any_of(composite->Costs, AsksForRealMoney)
                                : cost && cost->IsIAP();
}

/// The caller's class heads the error line, as if it had logged the line itself.
void Refuse(const std::string& error, const ShopManager::Failure& onFailure,
            LogHelper::Caller caller = LogHelper::Caller::current()) {
    // The log line comes first, then the event, then the caller's own callback. checkout_ is left
    // alone, so a caller that was serving a checkout must have taken it out beforehand.
    LogHelper::LogError(error, caller);
    ShopManager::OnPurchaseFail.Raise(error);
    if (onFailure) onFailure(error);
}

}  // namespace

// Chooses one of three routes: PurchaseSoft for a price in game currency or no price,
// UpdateSubscription when the player holds another subscription of the same group, and PurchaseIAP
// for the rest. The item must not be null, since it is read at once.
void ShopManager::PurchaseShopItem(ShopItemPtr shopItem, const std::string& origin, Success onSuccess,
                                   Failure onFailure) {
    // Its own, because a refresh may give the caller's view another item.
    const ShopItemPtr bought = std::move(shopItem);
    // Raised before the checks, so listeners hear of a start even when the purchase is then
    // refused.
    OnPurchaseStart.Raise(bought->Id);
    const auto item = ItemsManager::Instance()->GetItem(bought->ItemName);
    if (!item) return Refuse(UnknownItem(bought->Id), onFailure);
    if (!bought->Cost || !bought->Cost->IsIAP())
        return PurchaseSoft(*bought, item, origin, onSuccess, onFailure);

    // Subscriptions with the same ItemName form one group, and changing within it must replace the
    // old one rather than add a second.
    if (const auto owned =
            bought->IsSubscription() ? HasExistingSubscriptionForGroup(bought->ItemName) : std::nullopt) {
        // Asking for the very subscription that is held starts no purchase and runs neither
        // callback.
        if (*owned != bought->Id)
            UpdateSubscription(*owned, bought->Id, origin, std::move(onSuccess), std::move(onFailure));
        return;
    }
    PurchaseIAP(*bought, origin, std::move(onSuccess), std::move(onFailure));
}

void ShopManager::PurchaseSoft(const ShopItemModel& shopItem, const std::shared_ptr<BaseItemModel>& item,
                               const std::string& origin, const Success& onSuccess,
                               const Failure& onFailure) {
    // Tested before the transaction, so that a refusal leaves the player's currencies untouched.
    if (AsksForRealMoney(shopItem.Cost)) {
        return Refuse(fmt::format("ShopManager :: item {} has real money in a composite cost", shopItem.Id),
                      onFailure);
    }
    const TransactionResultModel result =
        ItemTransaction(item, 1, shopItem.Cost).ApplyTransaction(origin, true);
    if (!result.Error.empty()) {
        return Refuse(fmt::format("ShopManager :: don't have enough currency for item {}", shopItem.Id),
                      onFailure);
    }
    // The purchase is recorded before anyone is told of it, so that listeners and the callback
    // find the counter, timers and stock already up to date.
    RecordPurchase(shopItem, GameModeManager::CurrentGameMode());
    // The null purchase tells listeners that no store took part; GrantPurchase passes the store's
    // purchase instead.
    OnPurchaseSuccess.Raise(shopItem.Id, result, nullptr);
    if (onSuccess) onSuccess(result);
    UpdateEnabledShop();
}

// Shared by both ways of buying. gameMode decides just where the counter is kept: the current mode
// for game currency, MAIN_GAME for a payment through the store.
void ShopManager::RecordPurchase(const ShopItemModel& shopItem, const std::string& gameMode) {
    PlayerManager::Instance()->SetCounter(TextFormat::Format(CountersConstants::ITEM_PURCHASED, shopItem.Id),
                                          1, gameMode, true);
    // Generic, because items and sections are different types. Each timer decides for itself
    // whether the purchase concerns it; a plain ShopTimer ignores the call.
    const auto tell = [&shopItem](const auto& entry) {
        if (entry->Timer) entry->Timer->Activate(shopItem);
    };
    std::ranges::for_each(shopModel_.ShopItems, tell);
    std::ranges::for_each(shopModel_.ShopSections, tell);

    // A purchase that is delivered after a restart may come before any view has made the entry.
    if (shopItem.Amount > 0 && !GetPlayerShopItemModel(shopItem.Id))
        AddPlayerShopItemModel(shopItem.Id, shopItem.Amount);
    // Looked up again because the entry may have been added just above. An item without a limited
    // Amount gets no entry there, but one that exists is still updated.
    if (GetPlayerShopItemModel(shopItem.Id)) UpdatePlayerShopItemModel(shopItem.Id);
}

// The callbacks are moved into checkout_, and the answer comes later: a purchase goes to
// GrantPurchase, a failure to OnIapPurchaseFail, and both find the callbacks there.
void ShopManager::PurchaseIAP(const ShopItemModel& shopItem, const std::string& origin, Success onSuccess,
                              Failure onFailure) {
    LogHelper::LogSdk(fmt::format("Starting puchase. IapId: {}", shopItem.Id), LogHelper::SHOP_TAG);
    if (!BeginCheckout({shopItem.Id, origin, std::move(onSuccess), std::move(onFailure)})) return;
    IapService->PurchaseItemOnAndroid(
        shopItem.Id, PurchaseReporter(),
        Guarded([this](const std::string& error) { OnIapPurchaseFail(error); }));
}

void ShopManager::UpdateSubscription(const std::string& oldId, const std::string& newId,
                                     const std::string& origin, Success onSuccess, Failure onFailure) {
    // Filed under the new id, since that is what GrantPurchase compares with the product that was
    // bought.
    if (!BeginCheckout({newId, origin, std::move(onSuccess), std::move(onFailure)})) return;
    IapService->UpdateSubscriptionOnAndroid(
        oldId, newId, PurchaseReporter(),
        Guarded([this](const std::string& error) { OnIapPurchaseFail(error); }));
}

// Stores the checkout before testing the connection, so that OnIapPurchaseFail can reach the
// caller's callback. There is one slot: a new checkout replaces the last, whose purchase would
// still be granted, but without its origin and callbacks. On false the failure has already been
// reported.
bool ShopManager::BeginCheckout(Checkout checkout) {
    checkout_ = std::move(checkout);
    if (IsStoreConnected()) return true;
    const std::string error =
        IapService ? "ShopManager :: Trying to purchase the item but IAP service is not connected"
                   : "ShopManager :: Trying to purchase IAP, but no IAPService is set";
    LogHelper::LogError(error);
    OnIapPurchaseFail(error);
    return false;
}

void ShopManager::OnIapPurchaseFail(const std::string& error) {
    OnPurchaseFail.Raise(error);
    // The slot is emptied before the callback runs, so that a callback which starts another
    // purchase does not have its new checkout wiped.
    if (const Failure onFailure = std::exchange(checkout_, {}).OnFailure) onFailure(error);
}

// Serves a checkout and also StoreIapService::Connect, through which purchases arrive that nobody
// in this session asked for.
IIapService::Report ShopManager::PurchaseReporter() {
    return Guarded([this](const std::string& productId, const Platform::StorePurchase& purchase) {
        GrantPurchase(purchase, {.ItemId = productId});
    });
}

// Grants a paid purchase once, however often it is reported. A refusal returns before
// RecordPayment and ConfirmOnceSaved, so the purchase stays unflagged and unconfirmed and can be
// granted by a later report.
void ShopManager::GrantPurchase(const Platform::StorePurchase& purchase, const PurchaseReportModel& report) {
    if (!report.Error.empty()) return OnIapPurchaseFail(report.Error);
    // If the game stopped between saving and confirming, the purchase comes back with its flag
    // set. Then the confirmation is repeated, and no second item is given.
    if (PlayerManager::Instance()->GetFlag(GrantedFlag(purchase), MAIN_GAME))
        return ConfirmOnceSaved(purchase);

    const std::string id = report.ItemId.empty() ? purchase.ProductId : report.ItemId;
    // Takes the checkout only if it was for this product. When "a" arrives while a checkout for
    // "b" is open, "b" stays in place and "a" is granted with no origin or callbacks.
    const Checkout checkout = checkout_.ProductId == id ? std::exchange(checkout_, {}) : Checkout{};
    const ShopItemPtr shopItem = GetShopItemModel(id);
    const auto item = shopItem ? ItemsManager::Instance()->GetItem(shopItem->ItemName) : nullptr;
    if (!item) return Refuse(UnknownItem(id), checkout.OnFailure);
    // No cost is passed, unlike in PurchaseSoft, because the store has taken the payment.
    TransactionResultModel result = ItemTransaction(item, 1).ApplyTransaction("PurchaseShopItem", true);
    if (!result.Error.empty()) return Refuse(result.Error, checkout.OnFailure);
    if (shopItem->IsSubscription()) result = HandleSubscription(item->ItemName);

    // Flag, save, confirm, in that order. Confirming first would lose the item if the game stopped
    // before the save, as the store would then have nothing left to report.
    RecordPayment(*shopItem, purchase);
    ConfirmOnceSaved(purchase);

    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    if (const RealMoneyCost* cost = shopItem->RealMoney())
        analytics.TrackIapPurchase(*item, *cost, checkout.Origin);
    OnPurchaseSuccess.Raise(id, result, &purchase);
    if (checkout.OnSuccess) checkout.OnSuccess(result);
    UpdateEnabledShop();
    analytics.TrackCustomProperty(FlagsConstants::IS_SPENDER, "Yes");
}

void ShopManager::RecordPayment(const ShopItemModel& shopItem, const Platform::StorePurchase& purchase) {
    PlayerManager& player = *PlayerManager::Instance();
    player.SetFlag(GrantedFlag(purchase), true, MAIN_GAME);
    RecordPurchase(shopItem, MAIN_GAME);
    if (const RealMoneyCost* cost = shopItem.RealMoney()) {
        player.SetCounter(CountersConstants::REAL_MONEY_SPENT, cost->RealMoneyValue, MAIN_GAME, true);
        player.SetFlag(FlagsConstants::IS_SPENDER, true, MAIN_GAME);
    }
}

void ShopManager::ConfirmOnceSaved(const Platform::StorePurchase& purchase) const {
    // The save must succeed before the store is told. If it fails, the purchase stays open, and
    // the next report of it comes through the granted flag to try both steps again.
    if (PlayerManager::Instance()->SaveLocalFile() && IapService) IapService->PurchaseCompleted(purchase);
}

// Without a service the result is empty; StoreIapService answers an unknown SKU with an empty
// string instead.
std::optional<std::string> ShopManager::GetLocalizedPrice(const std::string& sku) const {
    if (!IapService) return std::nullopt;
    return IapService->GetLocalizedPrice(sku);
}

}  // namespace TalwickSdk
