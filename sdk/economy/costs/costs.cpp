/*
 * Checks, charges, refunds and reports prices of several kinds behind ICost. DeductCost is the way
 * in: it calls the kind's own Pay and then, if asked, sends a transaction event whose sinks
 * PopulateTransactionEvent fills in. Currency and items are held by PlayerManager under the
 * current game mode, resources go through ResourceManager and are then persisted by
 * IdleUserManager, and a composite hands the work to its parts. Pay does not look at the balance,
 * and RevertDeductCost relies on a payment having been made.
 */
#include "sdk/economy/costs/costs.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/wrapping.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/live/shop/shop_manager.h"

namespace TalwickSdk {

using GameModeManager::CurrentGameMode;

void ICost::DeductCost(const std::string& origin, bool sendEvent) {
    Pay(origin);
    if (sendEvent) TrackCostEvent(origin);
}

void ICost::TrackCostEvent(const std::string& origin) const {
    // The type is built from GetCostType: "Item" gives "ItemCost".
    TransactionEventModel event{.TransactionType = GetCostType() + "Cost", .Origin = origin};
    PopulateTransactionEvent(event);
    AnalyticsManager::Instance()->TrackTransactionEvent(event);
}

std::string ICost::ToString() const {
    return GetCostType() + "Cost";
}

bool CurrencyCost::HasEnough() const {
    return PlayerManager::Instance()->GetCurrencyBalance(CurrencyKey, CurrentGameMode()) >= Amount;
}

void CurrencyCost::Pay(const std::string& /*origin*/) {
    // ChangeCurrency takes a signed change, so a price of 50 goes in as -50. Plain negation would
    // be undefined for the smallest int, hence the helper.
    PlayerManager::Instance()->ChangeCurrency(CurrencyKey, WrappingSubtract(0, Amount), CurrentGameMode());
}

void CurrencyCost::RevertDeductCost() {
    // The mode is read at the time of the call, so a refund has to run in the same game mode as
    // the payment.
    PlayerManager::Instance()->ChangeCurrency(CurrencyKey, Amount, CurrentGameMode());
}

void CurrencyCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
    transactionEventModel.Sinks.push_back({CurrencyKey, static_cast<double>(Amount), CostType::Currency});
}

Json CurrencyCost::GetCost() const {
    return Amount;
}

std::string CurrencyCost::ToString() const {
    return fmt::format("Currency Cost :: Key: {}  Amount: {}", CurrencyKey, Amount);
}

// The same description serves reading and writing, so renaming a key cuts off data stored under
// the old one.
void CurrencyCost::Describe(Fields& fields) {
    fields("CurrencyKey", CurrencyKey);
    fields("Amount", Amount);
}

bool ItemCost::HasEnough() const {
    // One item name can have several entries, so their counts are added up: 3 and 4 cover an
    // Amount of 5. The sum is 64 bits wide to keep many int counts from overflowing.
    std::int64_t owned = 0;
    for (const auto& item : PlayerManager::Instance()->GetPlayerItemsByName(ItemName, CurrentGameMode())) {
        owned += item->AmountRemaining;
    }
    return owned >= Amount;
}

void ItemCost::Pay(const std::string& /*origin*/) {
    PlayerManager& player = *PlayerManager::Instance();
    // Forgets the previous payment, so that a refund returns just what the latest one took.
    itemsToConsume_.clear();
    int remaining = Amount;
    for (const auto& owned : player.GetPlayerItemsByName(ItemName, CurrentGameMode())) {
        if (remaining <= 0) break;
        // The copy carries the amount to take in its AmountRemaining; writing that into *owned
        // would alter the entry that was handed out.
        auto taken = std::make_shared<PlayerItemModel>(*owned);
        // With an Amount of 5 and entries of 3 and 4, the first gives 3 and leaves 2 to find, the
        // second gives 2 of its 4, and the loop stops before a further entry.
        taken->AmountRemaining = std::min(owned->AmountRemaining, remaining);
        remaining = WrappingSubtract(remaining, taken->AmountRemaining);
        itemsToConsume_.push_back(std::move(taken));
    }
    player.ConsumeItems(itemsToConsume_, CurrentGameMode());
}

void ItemCost::RevertDeductCost() {
    // Empty before the first payment and after one that found no entry. A refund does not clear
    // the list.
    if (itemsToConsume_.empty()) return;
    // The store keeps the entries that it is given, so it gets its own.
    PlayerManager::Instance()->AddItems(DeepCopy(itemsToConsume_), CurrentGameMode());
}

void ItemCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
    transactionEventModel.Sinks.push_back({ItemName, static_cast<double>(Amount), CostType::Item});
}

Json ItemCost::GetCost() const {
    return Amount;
}

std::string ItemCost::ToString() const {
    return fmt::format("Item Cost :: Id: {}  Amount: {}", ItemName, Amount);
}

void ItemCost::Describe(Fields& fields) {
    fields("ItemName", ItemName);
    fields("Amount", Amount);
}

bool RealMoneyCost::HasEnough() const {
    // What the player can spend in the store is not known here, so this kind does not hold back a
    // purchase; inside a composite the other parts decide.
    return true;
}

void RealMoneyCost::Pay(const std::string& /*origin*/) {}

void RealMoneyCost::RevertDeductCost() {}

void RealMoneyCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
    transactionEventModel.Sinks.push_back({"RM", 0, "RM"});
}

Json RealMoneyCost::GetCost() const {
    const auto shop = ShopManager::Instance();
    // A missing shop and a SKU without a price both end as a null Json.
    const auto price = shop ? shop->GetLocalizedPrice(GoogleSKU) : std::nullopt;
    return price ? Json(*price) : Json();
}

std::string RealMoneyCost::ToString() const {
    return fmt::format("Real Money Cost :: GoogleSKU: {}  IosSKU: {}", GoogleSKU, IosSKU);
}

void RealMoneyCost::Describe(Fields& fields) {
    fields("GoogleSKU", GoogleSKU);
    fields("IosSKU", IosSKU);
    fields("ProductType", ProductType);
    fields("RealMoneyValue", RealMoneyValue);
}

bool CompositeCost::HasEnough() const {
    // An empty list counts as affordable, and paying it then does nothing.
    return std::ranges::all_of(Costs, &ICost::HasEnough);
}

void CompositeCost::Pay(const std::string& origin) {
    // The parts send no events of their own, so a composite purchase is reported once, with the
    // sinks of its parts gathered in one record.
    for (const auto& cost : Costs) cost->DeductCost(origin, false);
}

void CompositeCost::RevertDeductCost() {
    for (const auto& cost : Costs) cost->RevertDeductCost();
}

void CompositeCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
    for (const auto& cost : Costs) cost->PopulateTransactionEvent(transactionEventModel);
}

Json CompositeCost::GetCost() const {
    return Json::Array(Costs.begin(), Costs.end());
}

std::string CompositeCost::ToString() const {
    std::string text = "Composite Cost: \n";
    for (const auto& cost : Costs) text += cost->ToString() + "\n";
    return text;
}

void CompositeCost::Describe(Fields& fields) {
    fields("Costs", Costs);
    // The loops above dereference each part unchecked, so a part that was read as null must go.
    // Code that fills Costs itself has to keep nulls out too.
    if (fields.IsReading()) std::erase(Costs, nullptr);
}

bool ResourceCost::HasEnough() const {
    return ResourceManager::Instance()->HasEnough(ResourceKey, Amount);
}

void ResourceCost::Pay(const std::string& /*origin*/) {
    // Amount is a double, so plain negation cannot overflow here.
    ResourceManager::Instance()->ModifyResource(ResourceKey, -Amount, true);
    IdleUserManager::Instance()->PersistUser(true);
}

void ResourceCost::RevertDeductCost() {
    ResourceManager::Instance()->ModifyResource(ResourceKey, Amount, true);
    IdleUserManager::Instance()->PersistUser(true);
}

void ResourceCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
    transactionEventModel.Sinks.push_back({ResourceKey, Amount, CostType::Resource});
}

Json ResourceCost::GetCost() const {
    return Amount;
}

void ResourceCost::Describe(Fields& fields) {
    fields("ResourceKey", ResourceKey);
    fields("Amount", Amount);
}

}  // namespace TalwickSdk
