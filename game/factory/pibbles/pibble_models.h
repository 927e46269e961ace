// The title data "pibbles" and "pibbles_upgrades".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "sdk/economy/costs/costs.h"

/// A currency and cards, both of which must be paid. A part that is null costs nothing.
class PibbleUpgradeCost : public ICost {
public:
    std::shared_ptr<CurrencyCost> CurrencyPibbleCost;
    std::shared_ptr<ItemCost> CardPibbleCost;

    bool HasEnough() const override;
    void RevertDeductCost() override;
    void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
    void TrackCostEvent(const std::string& origin) const override;
    Json GetCost() const override;
    std::string GetCostType() const override { return "PibbleUpgradeCost"; }
    std::string ToString() const override;
    void Describe(Fields& fields) override;

protected:
    void Pay(const std::string& origin) override;

private:
    std::vector<std::shared_ptr<ICost>> Parts() const;
};

struct PibbleModel {
    /// The item class of the cards.
    static constexpr const char* ItemClass = "Pibble";

    /// Also the item name of its cards, and the key of its skeleton and of its name.
    std::string Id;
    int Rarity = 0;
    /// The first is the price of level 2.
    std::vector<std::shared_ptr<PibbleUpgradeCost>> UpgradeCost;

    /// Sorts the rarest first.
    bool operator<(const PibbleModel& other) const { return Rarity > other.Rarity; }
    void Describe(Fields& fields);
};

struct PibbleUpgradeModel {
    int Rarity = 0;
    int BonusMultPerLevel = 0;

    void Describe(Fields& fields);
};
