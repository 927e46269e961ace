// The device's in-app store. The application installs one for the run where there is one. Answers reach
// the listener on the main thread, in a later frame. A purchase that was paid for is delivered again after
// every connection, until it is confirmed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class ConnectFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    /// The product's id in each store that may sell it.
    std::string GoogleSku;
    std::string AppleSku;
    /// For a store that has no price list of its own.
    int ListPriceCents = 0;
};

struct SubscriptionInfo {
    /// None when the store cannot tell.
    std::optional<bool> Expired;
    bool AutoRenewing = false;
    std::int64_t RemainingSeconds = 0;
    /// Unix seconds.
    std::int64_t Expiry = 0;
};

struct Product {
    std::string Id;
    /// Its id in this store.
    std::string Sku;
    ProductType Type = ProductType::Consumable;
    bool Available = false;
    std::string PriceText;
    /// Owned, or paid for and not yet confirmed.
    bool HasReceipt = false;
    std::optional<SubscriptionInfo> Subscription;
};

struct StorePurchase {
    std::string ProductId;
    /// The same in every delivery of one payment, and never that of another.
    std::string TransactionId;
    std::string Receipt;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnConnected() = 0;
    virtual void OnConnectFailed(ConnectFailure reason) = 0;
    /// The store's service went away while connecting; one of the two above still follows.
    virtual void OnDisconnected() = 0;
    virtual void OnPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
};

class StoreClient {
public:
    virtual ~StoreClient() = default;

    virtual void Connect(std::vector<ProductDefinition> products, std::weak_ptr<StoreListener> listener) = 0;
    /// Those given to Connect, as they stand now.
    virtual std::vector<Product> Products() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// A purchase of the new one that ends the old one.
    virtual void ChangeSubscription(const std::string& oldId, const std::string& newId) = 0;
    /// Only once what was bought is safely stored: the purchase is never delivered again.
    virtual void Confirm(const std::string& transactionId) = 0;
};

namespace Store {

void Install(std::shared_ptr<StoreClient> client);
/// Null on a device without a store.
StoreClient* Client();

}  // namespace Store

}  // namespace Platform
