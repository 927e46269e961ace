// Sells the shop's real-money items through the device's store. The installer owns it for the run, so it
// outlives the shop of any one scene: a purchase that no shop was there for waits for the next to connect.
#pragma once

#include <memory>
#include <vector>

#include "sdk/live/shop/iap_service.h"

namespace TalwickSdk {

// Passes purchase requests to the device's store and takes the answers back through the
// StoreListener callbacks. A request and its answer are separate calls, so the game's report and
// failure callbacks wait in members in between, and delivered purchases wait in a list until they
// are confirmed. There is one callback pair for the whole service, not one per product, so two
// requests cannot each have their own pair held at the same time. Because of
// enable_shared_from_this, an instance must be owned by a shared_ptr before shared_from_this is
// called on it.
class StoreIapService final : public IIapService,
                              public Platform::StoreListener,
                              public std::enable_shared_from_this<StoreIapService> {
public:
    void Connect(std::function<void(bool)> callback) override;
    bool IsConnected() const override { return connected_; }

    void PurchaseItemOnAndroid(const std::string& productId, Report report, Failure onFail) override;
    void PurchaseItemOnIos(const std::string& productId, Report report, Failure onFail) override;
    /// Always fails.
    void PurchaseItemOnWeb(const std::string& productId, Report onDone, Failure onFail) override;
    void PurchaseCompleted(const Platform::StorePurchase& purchase) override;

    std::string GetLocalizedPrice(const std::string& sku) const override;
    std::optional<Platform::Product> GetProductById(const std::string& productId) const;

    std::optional<Platform::SubscriptionInfo> GetSubscriptionInfo(
        const std::string& productId) const override;
    bool IsSubscriptionActive(const std::string& productId) const override;
    bool IsSubscriptionAutoRenewing(const std::string& productId) const override;
    std::int64_t GetSubscriptionRemainingTime(const std::string& productId) const override;
    DateTime GetSubscriptionExpirationDate(const std::string& productId) const override;
    void UpdateSubscriptionOnAndroid(const std::string& oldId, const std::string& newId, Report report,
                                     Failure onFail) override;
    void UpdateSubscriptionOnIos(const std::string& newId, Report report, Failure onFail) override;
    bool CanSubscribe(const std::string& productId) const override;

    void OnConnected() override;
    void OnConnectFailed(Platform::ConnectFailure reason) override;
    void OnDisconnected() override;
    void OnPurchase(const Platform::StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailure reason) override;

private:
    void InitializeStore();
    void BuyProductID(const std::string& productId);
    /// False after failing the purchase.
    bool CheckCanBuy(const std::string& productId);
    // Being const, it can call onFail_ but cannot clear or replace it.
    void Fail(Platform::PurchaseFailure reason) const;
    void ReportOpenPurchases();
    // The field to compare is passed as a pointer to a string member of Product, so one search can
    // serve lookups by different keys.
    std::optional<Platform::Product> FindProduct(std::string Platform::Product::* field,
                                                 const std::string& value) const;
    std::optional<Platform::SubscriptionInfo> ExpectSubscription(const std::string& productId) const;

    std::function<void(bool)> connectCallback_;
    Report report_;
    Failure onFail_;
    /// Delivered and not yet confirmed.
    std::vector<Platform::StorePurchase> openPurchases_;
    // False from construction, so IsConnected says no before a connection has been made.
    bool connected_ = false;
};

}  // namespace TalwickSdk
