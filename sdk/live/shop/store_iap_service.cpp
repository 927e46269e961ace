/*
 * Connects the shop to the platform's store: offers the real-money items as products, starts
 * purchases and hands the answers back through report_ and onFail_. A purchase passes CheckCanBuy,
 * goes to the store client, and returns through OnPurchase to the shop, which grants it and calls
 * PurchaseCompleted. Until that confirmation it waits in openPurchases_, from where it can be
 * reported again. Connect must come first, as product lookups find nothing before the store is
 * connected.
 */
#include "sdk/live/shop/store_iap_service.h"

#include <algorithm>

#include "engine/core/names.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/live/shop/shop_manager.h"

namespace TalwickSdk {
namespace {

using LogHelper::LogSdk;
using LogHelper::SHOP_TAG;
using Platform::Product;
using Platform::ProductType;
using Platform::PurchaseFailure;
using Platform::StorePurchase;

// Any other text, an empty one included, makes the product a consumable.
ProductType TypeOf(const RealMoneyCost& cost) {
    if (cost.ProductType == "NonConsumable") return ProductType::NonConsumable;
    return cost.ProductType == "Subscription" ? ProductType::Subscription : ProductType::Consumable;
}

/// Of two items with one SKU, the first is the product. The caller's class heads the lines.
std::vector<Platform::ProductDefinition> ProductsOf(const ShopManager& shop,
                                                    LogHelper::Caller caller = LogHelper::Caller::current()) {
    std::vector<Platform::ProductDefinition> products;
    for (const ShopItemPtr& item : shop.GetAllShopItems()) {
        const RealMoneyCost* cost = item->RealMoney();
        // Items sold for game currency have no such cost and are not offered to the store.
        if (cost == nullptr) continue;
        LogSdk(fmt::format("Adding IAP {} - Google: {} - iOS: {} of type {}", item->ItemName, cost->GoogleSKU,
                           cost->IosSKU, cost->ProductType),
               SHOP_TAG, caller);
        // Compared by GoogleSKU alone. The line above has been logged by then, so items that are
        // skipped show up in the log too.
        if (std::ranges::count(products, cost->GoogleSKU, &Platform::ProductDefinition::GoogleSku) != 0)
            continue;
        products.push_back({item->Id, TypeOf(*cost), cost->GoogleSKU, cost->IosSKU, cost->RealMoneyValue});
    }
    return products;
}

/// The caller's class heads the line.
void LogState(const Product& product, LogHelper::Caller caller = LogHelper::Caller::current()) {
    // From the most basic state to the most detailed, logging at most one line. A product with a
    // receipt that is not a subscription logs nothing.
    if (!product.Available) {
        LogSdk(product.Id + " is not avaliable to purchase", SHOP_TAG, caller);
    } else if (!product.HasReceipt) {
        LogSdk(product.Id + " doesn't have receipt", SHOP_TAG, caller);
    } else if (const auto& info = product.Subscription) {
        const Json summary = Json::MakeObject({{"productId", product.Id},
                                               {"autoRenewing", info->AutoRenewing},
                                               {"remainingSeconds", info->RemainingSeconds}});
        LogSdk(summary.Dump(), SHOP_TAG, caller);
    }
}

}  // namespace

// May be called again by a later shop while the store is still connected. Then it answers at once
// and hands over the open purchases; otherwise the answer comes from OnConnected or
// OnConnectFailed.
void StoreIapService::Connect(std::function<void(bool)> callback) {
    connectCallback_ = std::move(callback);
    // The callbacks of an earlier scene's shop have died with it.
    report_ = ShopManager::Instance()->PurchaseReporter();
    // No checkout is under way for the new shop, so a failure has nobody to go to yet.
    onFail_ = {};
    if (!IsConnected()) return InitializeStore();
    // The shop hears that it is connected before any purchase is handed to it.
    connectCallback_(true);
    ReportOpenPurchases();
}

void StoreIapService::InitializeStore() {
    Platform::StoreClient* store = Platform::Store::Client();
    // With no store on the platform, the usual failure route is taken, so the callback still gets
    // its answer.
    if (store == nullptr) return OnConnectFailed(Platform::ConnectFailure::PurchasingUnavailable);
    // The store gets a weak pointer and does not keep the service alive. The service itself must
    // be owned by a shared_ptr, or that pointer is empty.
    store->Connect(ProductsOf(*ShopManager::Instance()), weak_from_this());
}

void StoreIapService::OnConnected() {
    LogSdk("OnInitialized PASS", SHOP_TAG);
    // Set before the callback, in which the shop may already look up products.
    connected_ = true;
    for (const Product& product : Platform::Store::Client()->Products()) LogState(product);
    connectCallback_(true);
}

void StoreIapService::OnConnectFailed(Platform::ConnectFailure reason) {
    LogSdk(fmt::format("StoreIapService :: OnInitialize Failed, InitializationFailureReason: {}",
                       EnumName(reason)),
           SHOP_TAG);
    connectCallback_(false);
}

void StoreIapService::OnDisconnected() {
    // The store may drop the connection while there is no shop to tell.
    if (const auto shop = ShopManager::Instance()) shop->ConnectionToStoreFailed();
}

void StoreIapService::PurchaseItemOnAndroid(const std::string& productId, Report report, Failure onFail) {
    // Both callbacks are in place before buying starts, because CheckCanBuy can fail at once
    // through onFail_. report_ is kept afterwards, so purchases that arrive later reach the shop
    // as well.
    report_ = std::move(report);
    onFail_ = std::move(onFail);
    BuyProductID(productId);
}

void StoreIapService::PurchaseItemOnIos(const std::string& productId, Report report, Failure onFail) {
    PurchaseItemOnAndroid(productId, std::move(report), std::move(onFail));
}

// Buying is not available here, so the call fails straight away through the caller's callback;
// report_ stays as it was.
void StoreIapService::PurchaseItemOnWeb(const std::string& /*productId*/, Report /*onDone*/, Failure onFail) {
    onFail_ = std::move(onFail);
    Fail(PurchaseFailure::PurchasingUnavailable);
}

void StoreIapService::UpdateSubscriptionOnAndroid(const std::string& oldId, const std::string& newId,
                                                  Report report, Failure onFail) {
    report_ = std::move(report);
    onFail_ = std::move(onFail);
    // Only the new product has to be on sale; the old one is passed on to the store unchecked.
    if (CheckCanBuy(newId)) Platform::Store::Client()->ChangeSubscription(oldId, newId);
}

void StoreIapService::UpdateSubscriptionOnIos(const std::string& newId, Report report, Failure onFail) {
    // That store knows the group, and ends the old subscription by itself.
    PurchaseItemOnIos(newId, std::move(report), std::move(onFail));
}

void StoreIapService::BuyProductID(const std::string& productId) {
    if (!CheckCanBuy(productId)) return;
    LogSdk(fmt::format("Purchasing product asychronously: '{}'", productId), SHOP_TAG);
    Platform::Store::Client()->Purchase(productId);
}

// More than a test: on false it has already logged the reason and run the failure callback, so
// callers simply return.
bool StoreIapService::CheckCanBuy(const std::string& productId) {
    if (!IsConnected()) {
        LogHelper::LogError("StoreIapService :: SDK Not Initialized, Initialize before trying a purchase");
        Fail(PurchaseFailure::PurchasingUnavailable);
        return false;
    }
    if (const auto product = GetProductById(productId); product && product->Available) return true;
    LogHelper::LogError(fmt::format(
        "StoreIapService :: ProductID: '{}' is is not a valid product, or is not available", productId));
    Fail(PurchaseFailure::ProductUnavailable);
    return false;
}

// The shop gets the name of the reason as its error text.
void StoreIapService::Fail(PurchaseFailure reason) const {
    // A copy, since the callback may start another purchase.
    if (const Failure onFail = onFail_) onFail(std::string(EnumName(reason)));
}

void StoreIapService::OnPurchase(const StorePurchase& purchase) {
    // Added before the report, because the shop may confirm during it, and PurchaseCompleted then
    // removes the entry. Added afterwards, a finished purchase would stay open. The count keeps
    // purchases repeated by ReportOpenPurchases from being listed twice.
    if (std::ranges::count(openPurchases_, purchase.TransactionId, &StorePurchase::TransactionId) == 0) {
        openPurchases_.push_back(purchase);
    }
    // Called through a copy, since the shop's callbacks may start another purchase and so replace
    // report_.
    if (const Report report = report_) report(purchase.ProductId, purchase);
    if (const auto product = GetProductById(purchase.ProductId)) {
        LogSdk(fmt::format("Purchased {} Item {}", EnumName(product->Type), product->Id), SHOP_TAG);
    }
}

void StoreIapService::ReportOpenPurchases() {
    // Loops over a copy, because a report can end in PurchaseCompleted, which erases from
    // openPurchases_ and would invalidate the loop.
    const std::vector<StorePurchase> open = openPurchases_;
    for (const StorePurchase& purchase : open) OnPurchase(purchase);
}

// Called by the shop once the grant is saved. Without a connection nothing can be confirmed, so
// the purchase keeps its place in openPurchases_.
void StoreIapService::PurchaseCompleted(const StorePurchase& purchase) {
    if (!IsConnected()) return;
    LogSdk(fmt::format("Confirming peding purchase for product {} ", purchase.ProductId), SHOP_TAG);
    Platform::Store::Client()->Confirm(purchase.TransactionId);
    if (const auto product = GetProductById(purchase.ProductId)) LogState(*product);
    // The id is captured by value, so the test holds even if `purchase` refers to an element that
    // moves during the erase.
    std::erase_if(openPurchases_,
                  [id = purchase.TransactionId](const auto& open) { return open.TransactionId == id; });
}

void StoreIapService::OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) {
    // A player's own cancellation is no error for the log, but it still goes to Fail below, so
    // that the shop can close its checkout.
    if (reason != PurchaseFailure::UserCancelled) {
        const auto product = GetProductById(productId);
        LogHelper::LogError(
            fmt::format("StoreIapService :: OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                        product ? product->Sku : productId, EnumName(reason)));
    }
    if (reason == PurchaseFailure::DuplicateTransaction) {
        // Through the shop, because confirming a purchase that was never granted would lose it.
        LogSdk("Trying to complete a pending transaction...", SHOP_TAG);
        // For each open purchase the shop decides: one with its granted flag set is just
        // confirmed, another is granted first.
        ReportOpenPurchases();
    }
    Fail(reason);
}

// The pointer to member chooses the field to compare, so that ids and SKUs share one search. Not
// being connected and having no match look the same to callers.
std::optional<Product> StoreIapService::FindProduct(std::string Product::* field,
                                                    const std::string& value) const {
    if (!IsConnected()) return std::nullopt;
    for (Product& product : Platform::Store::Client()->Products()) {
        if (product.*field == value) return std::move(product);
    }
    return std::nullopt;
}

std::optional<Product> StoreIapService::GetProductById(const std::string& productId) const {
    return FindProduct(&Product::Id, productId);
}

std::string StoreIapService::GetLocalizedPrice(const std::string& sku) const {
    // Searched by the store's SKU and not by the shop's id. An unknown SKU gives an empty text.
    const auto product = FindProduct(&Product::Sku, sku);
    return product ? product->PriceText : "";
}

// False has several causes: an unknown product, one with a receipt, or one that is not a
// subscription. It must not be read as proof that the subscription is held.
bool StoreIapService::CanSubscribe(const std::string& productId) const {
    const auto product = GetProductById(productId);
    return product && !product->HasReceipt && product->Type == ProductType::Subscription;
}

std::optional<Platform::SubscriptionInfo> StoreIapService::GetSubscriptionInfo(
    const std::string& productId) const {
    const auto product = GetProductById(productId);
    // Information without a receipt is held back, so a result means the player has the
    // subscription, though it may have expired.
    return product && product->HasReceipt ? product->Subscription : std::nullopt;
}

// For callers that count on the subscription being there: the same answer as GetSubscriptionInfo,
// with a log line when it is missing. Before the store is connected nothing can be found, so
// nothing is logged.
std::optional<Platform::SubscriptionInfo> StoreIapService::ExpectSubscription(
    const std::string& productId) const {
    auto info = GetSubscriptionInfo(productId);
    if (!info && IsConnected()) LogSdk("subcription info for " + productId + " doesn't exists", SHOP_TAG);
    return info;
}

bool StoreIapService::IsSubscriptionActive(const std::string& productId) const {
    const auto info = ExpectSubscription(productId);
    // When the store does not say whether it has expired, the subscription counts as active.
    return info && !info->Expired.value_or(false);
}

bool StoreIapService::IsSubscriptionAutoRenewing(const std::string& productId) const {
    const auto info = ExpectSubscription(productId);
    return info && info->AutoRenewing;
}

// Zero stands both for no time left and for no subscription found.
std::int64_t StoreIapService::GetSubscriptionRemainingTime(const std::string& productId) const {
    const auto info = ExpectSubscription(productId);
    return info ? info->RemainingSeconds : 0;
}

DateTime StoreIapService::GetSubscriptionExpirationDate(const std::string& productId) const {
    const auto info = ExpectSubscription(productId);
    // Without information the present server time is given, which leaves no time remaining.
    return info ? TimeHelper::FromUnixTime(info->Expiry) : TimeHelper::GetTimeInServerDateTime();
}

}  // namespace TalwickSdk
