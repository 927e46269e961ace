// Prices. They are shared configuration records; only ItemCost changes when it is used.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/foundation/player/player_model.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

struct TransactionEventModel;

namespace CostType {
inline const std::string Composite = "Composite";
inline const std::string Currency = "Currency";
inline const std::string RealMoney = "RealMoney";
inline const std::string Resource = "Resource";
inline const std::string Item = "Item";
}  // namespace CostType

class ICost : public Described {
public:
    virtual bool IsIAP() const { return false; }
    virtual bool HasEnough() const = 0;
    /// Pays whether or not the player can: ask HasEnough first.
    virtual void DeductCost(const std::string& origin, bool sendEvent);
    /// Only for a payment that was made, and only once.
    virtual void RevertDeductCost() = 0;
    /// Adds this price to the sinks of an analytics record.
    virtual void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const = 0;
    virtual void TrackCostEvent(const std::string& origin) const;
    /// For display: a whole number, a double, the store's text (null without a store) or a list of costs.
    virtual Json GetCost() const = 0;
    /// One of CostType.
    virtual std::string GetCostType() const = 0;
    virtual std::string ToString() const;

protected:
    virtual void Pay(const std::string& origin) = 0;
};

class CurrencyCost : public ICost {
public:
    CurrencyCost() = default;
    CurrencyCost(std::string currencyKey, int amount) : CurrencyKey(std::move(currencyKey)), Amount(amount) {}

    std::string CurrencyKey;
    int Amount = 0;

    bool HasEnough() const override;
    void RevertDeductCost() override;
    void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
    Json GetCost() const override;
    std::string GetCostType() const override { return CostType::Currency; }
    std::string ToString() const override;
    void Describe(Fields& fields) override;

protected:
    void Pay(const std::string& origin) override;
};

/// Remembers its last payment in order to revert it, so two open purchases must not share one.
class ItemCost : public ICost {
public:
    ItemCost() = default;
    ItemCost(std::string itemName, int amount) : ItemName(std::move(itemName)), Amount(amount) {}

    std::string ItemName;
    int Amount = 0;

    bool HasEnough() const override;
    void RevertDeductCost() override;
    void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
    Json GetCost() const override;
    std::string GetCostType() const override { return CostType::Item; }
    std::string ToString() const override;
    void Describe(Fields& fields) override;

protected:
    void Pay(const std::string& origin) override;

private:
    PlayerItems itemsToConsume_;
};

/// Charged by the store, so paying it changes nothing here.
class RealMoneyCost : public ICost {
public:
    std::string GoogleSKU;
    std::string IosSKU;
    /// Or "NonConsumable" or "Subscription".
    std::string ProductType = "Consumable";
    /// In cents.
    int RealMoneyValue = 0;

    bool IsIAP() const override { return true; }
    bool HasEnough() const override;
    void RevertDeductCost() override;
    void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
    Json GetCost() const override;
    std::string GetCostType() const override { return CostType::RealMoney; }
    std::string ToString() const override;
    void Describe(Fields& fields) override;

protected:
    void Pay(const std::string& origin) override;
};

class CompositeCost : public ICost {
public:
    std::vector<std::shared_ptr<ICost>> Costs;

    bool HasEnough() const override;
    void RevertDeductCost() override;
    void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
    Json GetCost() const override;
    std::string GetCostType() const override { return CostType::Composite; }
    std::string ToString() const override;
    void Describe(Fields& fields) override;

protected:
    void Pay(const std::string& origin) override;
};

/// Paying it writes the idle record into the player data at once.
class ResourceCost : public ICost {
public:
    ResourceCost() = default;
    ResourceCost(std::string resourceKey, double amount)
        : ResourceKey(std::move(resourceKey)), Amount(amount) {}

    std::string ResourceKey;
    double Amount = 0;

    bool HasEnough() const override;
    void RevertDeductCost() override;
    void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
    Json GetCost() const override;
    std::string GetCostType() const override { return CostType::Resource; }
    void Describe(Fields& fields) override;

protected:
    void Pay(const std::string& origin) override;
};

}  // namespace TalwickSdk
