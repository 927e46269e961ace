// What the shop asks of whoever sells for real money. A product's id is that of its shop item.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/store/store.h"
#include "sdk/foundation/helpers/time_helper.h"

namespace TalwickSdk {

class IIapService {
public:
    using Report = std::function<void(const std::string& productId, const Platform::StorePurchase& purchase)>;
    /// With the name of a Platform::PurchaseFailure.
    using Failure = std::function<void(const std::string& reason)>;

    virtual ~IIapService() = default;

    /// Purchases that are still open are reported to the shop after the callback.
    virtual void Connect(std::function<void(bool)> callback) = 0;
    virtual bool IsConnected() const = 0;

    /// The callbacks replace those of the purchase before.
    virtual void PurchaseItemOnAndroid(const std::string& productId, Report report, Failure onFail) = 0;
    virtual void PurchaseItemOnIos(const std::string& productId, Report report, Failure onFail) = 0;
    virtual void PurchaseItemOnWeb(const std::string& productId, Report onDone, Failure onFail) = 0;
    /// Until this is called, the purchase stays open and is reported again.
    virtual void PurchaseCompleted(const Platform::StorePurchase& purchase) = 0;

    /// Empty for what the store does not sell.
    virtual std::string GetLocalizedPrice(const std::string& sku) const = 0;

    virtual std::optional<Platform::SubscriptionInfo> GetSubscriptionInfo(
        const std::string& productId) const = 0;
    virtual bool IsSubscriptionActive(const std::string& productId) const = 0;
    virtual bool IsSubscriptionAutoRenewing(const std::string& productId) const = 0;
    virtual std::int64_t GetSubscriptionRemainingTime(const std::string& productId) const = 0;
    /// Now, for one that is not held.
    virtual DateTime GetSubscriptionExpirationDate(const std::string& productId) const = 0;
    virtual void UpdateSubscriptionOnAndroid(const std::string& oldId, const std::string& newId,
                                             Report report, Failure onFail) = 0;
    virtual void UpdateSubscriptionOnIos(const std::string& newId, Report report, Failure onFail) = 0;
    virtual bool CanSubscribe(const std::string& productId) const = 0;
};

}  // namespace TalwickSdk
