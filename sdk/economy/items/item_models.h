// The definitions of the item catalogue, and the drops that the compound ones hold. They are shared,
// read-only configuration; what the player owns is a PlayerItemModel, which names its definition.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class GameplayModifierModel;
class TransactionResultModel;

class DropableModel : public Described {
public:
    /// Abstract: a drop in the catalogue must say by "$type" what it drops.
    ~DropableModel() override = 0;

    /// Relative to the other entries of its list.
    float Weight = 1;
    int Amount = 1;

    void Describe(Fields& fields) override;
};

class DropableCurrencyModel : public DropableModel {
public:
    std::string CurrencyKey;

    void Describe(Fields& fields) override;
};

class DropableItemModel : public DropableModel {
public:
    std::string ItemName;

    void Describe(Fields& fields) override;
};

class GachableItemModel : public DropableItemModel {
public:
    /// What one pull of this entry takes from the box's budget; at least 1.
    int Value = 0;

    void Describe(Fields& fields) override;
};

using Drops = std::vector<std::shared_ptr<DropableModel>>;
using GachaEntries = std::vector<std::shared_ptr<GachableItemModel>>;

class BaseItemModel : public Described {
public:
    std::string ItemName;
    /// Only a label: how an item is granted follows from its class.
    std::string Type = "Item";
    bool IsStackable = false;
    std::string Class;
    std::string SpriteKey;
    std::string LocalizationKey;
    OrderedMap<std::string, Json> Data;

    /// Same model class and same name.
    bool operator==(const BaseItemModel& other) const;
    std::size_t Hash() const;
    std::string ToString() const;
    void Describe(Fields& fields) override;
};

/// Opens into all of its drops.
class BundleItemModel : public BaseItemModel {
public:
    BundleItemModel() { Type = "Bundle"; }

    Drops Items;

    void Describe(Fields& fields) override;
};

/// Opens into one of its drops, by weight.
class DroptableItemModel : public BaseItemModel {
public:
    DroptableItemModel() { Type = "Droptable"; }

    Drops Items;

    void Describe(Fields& fields) override;
};

/// Opens into weighted pulls until no entry fits what is left of TotalValue.
class GachaItemModel : public BaseItemModel {
public:
    GachaItemModel() { Type = "Gacha"; }

    int TotalValue = 0;
    GachaEntries Items;

    void Describe(Fields& fields) override;
};

/// Its modifiers apply once for every unit owned.
class GameplayModifierItemModel : public BaseItemModel {
public:
    GameplayModifierItemModel() { Type = "GameplayModifierItemModel"; }

    std::optional<std::vector<std::shared_ptr<GameplayModifierModel>>> Modifiers;

    void Describe(Fields& fields) override;
};

/// Keeps its count and the time of its last reward in "MainGame", whatever the current mode.
class SubscriptionItemModel : public BaseItemModel {
public:
    SubscriptionItemModel() { Type = "Subscription"; }

    std::optional<Drops> Items;
    std::optional<Drops> FirstTimeItems;
    /// "Daily", "Weekly" or "Monthly".
    std::string Frequency;

    /// Grants whatever is due: the first-time rewards once, and the periodic ones.
    virtual TransactionResultModel HandleSubscription() const;
    virtual TransactionResultModel HandleReward(const std::optional<Drops>& items,
                                                const std::string& origin) const;
    virtual bool ShouldGiveRewards() const;

    void Describe(Fields& fields) override;
};

}  // namespace TalwickSdk
