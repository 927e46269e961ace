// Owns the shop's catalogue for the current game mode, the part of it that is on sale, and the player's
// stock. It is a start-up step of the scene; let it load after whatever must hear of a granted item, since
// the store delivers unfinished purchases as soon as it has connected.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/foundation/startup/singleton.h"
#include "sdk/live/shop/iap_service.h"
#include "sdk/live/shop/shop_models.h"

namespace TalwickSdk {

class BaseItemModel;

struct PurchaseReportModel {
    /// The shop item's id.
    std::string ItemId;
    /// Empty on success.
    std::string Error;
    TransactionResultModel TransactionResult;
};

class ShopManager : public LoadableSingleton<ShopManager> {
public:
    using Success = std::function<void(const TransactionResultModel&)>;
    using Failure = std::function<void(const std::string&)>;
    using StockEntry = std::shared_ptr<PlayerShopItemModel>;

    static inline Event<> OnConnectionToStoreFailed;
    /// With the shop item's id.
    static inline Event<std::string> OnPurchaseStart;
    /// The shop item's id, what it gave, and the store's record, which is null unless it cost real money.
    static inline Event<std::string, TransactionResultModel, const Platform::StorePurchase*>
        OnPurchaseSuccess;
    static inline Event<std::string> OnPurchaseFail;
    static inline Event<> OnShopRefreshed;

    /// The installer's, unless it is set before the step loads. May be null.
    std::shared_ptr<IIapService> IapService;

    /// Finishes when the store has answered, whatever it says.
    void StartLoading() override;
    /// From then on.
    bool IsOpen() const { return open_; }
    virtual void ConnectionToStoreFailed() { OnConnectionToStoreFailed.Raise(); }
    /// Decides afresh what is on sale, and refills what is due.
    virtual void UpdateEnabledShop();

    // What is on sale.
    virtual std::vector<ShopSectionPtr> GetShopSectionModelsForPlacement(const std::string& placement) const;
    virtual std::vector<ShopItemPtr> GetAllShopItemsForSection(const std::string& sectionId) const;

    // The whole catalogue. An unknown id gives null.
    virtual ShopSectionPtr GetShopItemSection(const std::string& sectionId) const;
    virtual const std::vector<ShopItemPtr>& GetAllShopItems() const { return shopModel_.ShopItems; }
    virtual ShopItemPtr GetShopItemModel(const std::string& shopItemId) const;

    // The stock. An item without an entry has all of it.
    virtual StockEntry GetPlayerShopItemModel(const std::string& shopItemId) const;
    virtual StockEntry AddPlayerShopItemModel(const std::string& shopItemId, int amount);
    /// Takes one off.
    virtual void UpdatePlayerShopItemModel(const std::string& shopItemId);
    virtual void RemovePlayerShopItem(const StockEntry& entry);
    virtual void RemovePlayerShopItem(const std::string& shopItemId);
    /// Null, with nothing changed, for an item without an entry.
    virtual StockEntry ResetPlayerShopItem(const std::string& shopItemId, int amount);

    // Purchases (shop_purchases.cpp). The callbacks may run much later: guard what they capture.
    virtual void PurchaseShopItem(ShopItemPtr shopItem, const std::string& origin, Success onSuccess = {},
                                  Failure onFailure = {});
    virtual void PurchaseIAP(const ShopItemModel& shopItem, const std::string& origin, Success onSuccess,
                             Failure onFailure);
    void UpdateSubscription(const std::string& oldId, const std::string& newId, const std::string& origin,
                            Success onSuccess, Failure onFailure);
    void OnIapPurchaseFail(const std::string& error);
    /// Grants a transaction once, however often it is delivered, and confirms it to the store only when the
    /// save holds it. One that cannot be granted stays open.
    virtual void GrantPurchase(const Platform::StorePurchase& purchase, const PurchaseReportModel& report);
    /// Calls GrantPurchase for as long as this shop lives.
    IIapService::Report PurchaseReporter();
    /// None without a store service.
    virtual std::optional<std::string> GetLocalizedPrice(const std::string& sku) const;
    virtual void RestorePurchases() {}

    // Subscriptions (shop_subscriptions.cpp). Those that grant the same item are a group.
    bool IsSubscription(const std::string& shopItemId) const;
    bool CanSubscribe(const std::string& productId) const;
    /// The id of the one that is held.
    std::optional<std::string> HasExistingSubscriptionForGroup(const std::string& itemName) const;
    /// The one that `productId` would replace.
    std::optional<std::string> HasExistingSubscriptionForGroup(const std::string& productId,
                                                               const std::string& itemName) const;
    std::vector<ShopItemPtr> GetSubscriptionsByGroup(const std::string& itemName) const;
    std::vector<std::string> GetSubscriptionsGroups() const;
    virtual bool ShouldGiveSubscriptionReward(const std::string& itemName) const;
    /// Grants what is due to every group that is held. A group that got nothing is left out.
    virtual OrderedMap<std::string, TransactionResultModel> GetSubscriptionRewards();
    virtual TransactionResultModel HandleSubscription(const std::string& itemName);
    std::optional<Platform::SubscriptionInfo> GetSubscriptionInfo(const std::string& productId) const;
    bool IsSubscriptionActive(const std::string& productId) const;
    bool IsSubscriptionAutoRenewing(const std::string& productId) const;
    std::int64_t GetSubscriptionRemainingTime(const std::string& productId) const;
    DateTime GetSubscriptionExpirationDate(const std::string& productId) const;

protected:
    void OnEnable() override;

    virtual void GameModeChanged(const std::string& newGameMode);
    virtual void InitializeModels();
    virtual void UpdateTimers();

private:
    /// The real-money purchase that was started last.
    struct Checkout {
        std::string ProductId;
        std::string Origin;
        Success OnSuccess;
        Failure OnFailure;
    };

    void StoreAnswered(bool connected);
    bool IsOnSale(const ShopItemModel& item) const;
    bool IsStoreConnected() const { return IapService && IapService->IsConnected(); }
    void RefillSection(const std::string& sectionId);
    void SaveStock() const;

    void PurchaseSoft(const ShopItemModel& shopItem, const std::shared_ptr<BaseItemModel>& item,
                      const std::string& origin, const Success& onSuccess, const Failure& onFailure);
    /// False after failing it, when there is no store to go to.
    bool BeginCheckout(Checkout checkout);
    /// Everything that a purchase changes in the player's data, but for what it grants.
    void RecordPurchase(const ShopItemModel& shopItem, const std::string& gameMode);
    void RecordPayment(const ShopItemModel& shopItem, const Platform::StorePurchase& purchase);
    void ConfirmOnceSaved(const Platform::StorePurchase& purchase) const;

    ShopModel shopModel_;
    ShopModel enabledShop_;
    std::vector<StockEntry> playerShopItemModels_;
    Checkout checkout_;
    RoutineHandle timerTask_;
    bool open_ = false;
};

}  // namespace TalwickSdk
