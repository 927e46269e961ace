// The title-data record "shop", and the player's stock. List order is display order and search order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/foundation/prerequisites/prerequisite.h"

namespace TalwickSdk {

class ICost;
class RealMoneyCost;
class ShopTimer;

/// Ids are also the names of the player's timers and flags, so sections and items must not share one.
struct ShopEntryModel {
    std::string Id;
    /// The view's template, in the shop's pool.
    std::string PrefabName;
    /// May be null. When it runs out, the stock is refilled.
    std::shared_ptr<ShopTimer> Timer;
    PrerequisiteList Prereqs;
    OrderedMap<std::string, Json> Data;

    void Describe(Fields& fields);
};

struct ShopSectionModel : ShopEntryModel {
    std::string Placement;

    void Describe(Fields& fields);
};

struct ShopItemModel : ShopEntryModel {
    /// A purchase grants one unit of it.
    std::string ItemName;
    std::string SectionId;
    /// Purchases between two refills; 0 is no limit.
    int Amount = 0;
    /// Null is free.
    std::shared_ptr<ICost> Cost;

    /// Null unless the store charges for it.
    const RealMoneyCost* RealMoney() const;
    bool IsSubscription() const;
    void Describe(Fields& fields);
};

using ShopSectionPtr = std::shared_ptr<const ShopSectionModel>;
using ShopItemPtr = std::shared_ptr<const ShopItemModel>;

/// Holds no null entry once read.
struct ShopModel {
    std::vector<ShopSectionPtr> ShopSections;
    std::vector<ShopItemPtr> ShopItems;

    void Describe(Fields& fields);
};

struct PlayerShopItemModel {
    std::string Id;
    /// Purchases left.
    int Amount = 0;

    void Describe(Fields& fields);
};

}  // namespace TalwickSdk
