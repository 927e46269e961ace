/*
 * Maps the shop's records to and from their stored form, and settles on reading what later code
 * relies on: no null list entries and no timer that cannot run.
 */
#include "sdk/live/shop/shop_models.h"

#include "engine/core/fields.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/live/shop/shop_timers.h"

namespace TalwickSdk {

void ShopEntryModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("PrefabName", PrefabName);
    fields("Timer", Timer);
    fields("Prereqs", Prereqs);
    fields("Data", Data);
    // UpdateTimers tests only for null before it uses a timer, so one that cannot run must not get
    // past reading.
    if (fields.IsReading() && Timer && !Timer->CanRun()) Timer = nullptr;
}

void ShopSectionModel::Describe(Fields& fields) {
    ShopEntryModel::Describe(fields);
    fields("Placement", Placement);
}

const RealMoneyCost* ShopItemModel::RealMoney() const {
    // A free item has a null Cost, and casting null gives null as well.
    return dynamic_cast<const RealMoneyCost*>(Cost.get());
}

bool ShopItemModel::IsSubscription() const {
    return RealMoney() != nullptr && RealMoney()->ProductType == "Subscription";
}

void ShopItemModel::Describe(Fields& fields) {
    ShopEntryModel::Describe(fields);
    fields("ItemName", ItemName);
    fields("SectionId", SectionId);
    fields("Amount", Amount);
    fields("Cost", Cost);
}

void ShopModel::Describe(Fields& fields) {
    fields("ShopSections", ShopSections);
    fields("ShopItems", ShopItems);
    if (!fields.IsReading()) return;
    // FindById and Select in the shop manager dereference entries without a test.
    std::erase(ShopSections, nullptr);
    std::erase(ShopItems, nullptr);
}

void PlayerShopItemModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Amount", Amount);
}

}  // namespace TalwickSdk
