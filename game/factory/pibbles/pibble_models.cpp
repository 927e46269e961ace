/*
 * Joins two prices into one cost by passing each call on to the parts that are present, and lists
 * the fields of the title data rows. Checking, paying, undoing and reporting go through Parts, so
 * they need no null test; GetCost and ToString read the two fields directly.
 */
#include "game/factory/pibbles/pibble_models.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "sdk/foundation/analytics/analytics_manager.h"

std::vector<std::shared_ptr<ICost>> PibbleUpgradeCost::Parts() const {
    std::vector<std::shared_ptr<ICost>> parts{CurrencyPibbleCost, CardPibbleCost};
    std::erase(parts, nullptr);
    return parts;
}

bool PibbleUpgradeCost::HasEnough() const {
    // True also with no parts at all, so a price with both fields null counts as affordable.
    return std::ranges::all_of(Parts(), &ICost::HasEnough);
}

void PibbleUpgradeCost::Pay(const std::string& origin) {
    for (const auto& part : Parts()) part->DeductCost(origin, false);
}

void PibbleUpgradeCost::RevertDeductCost() {
    for (const auto& part : Parts()) part->RevertDeductCost();
}

void PibbleUpgradeCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
    for (const auto& part : Parts()) part->PopulateTransactionEvent(transactionEventModel);
}

void PibbleUpgradeCost::TrackCostEvent(const std::string& origin) const {
    TransactionEventModel event;
    // One event carries both parts under this class's own cost type, instead of one event for each
    // part.
    event.TransactionType = GetCostType();
    event.Origin = origin;
    PopulateTransactionEvent(event);
    AnalyticsManager::Instance()->TrackTransactionEvent(event);
}

Json PibbleUpgradeCost::GetCost() const {
    // A null part is passed on too, so the currency stays first and the cards second.
    return Json::MakeArray({CurrencyPibbleCost, CardPibbleCost});
}

std::string PibbleUpgradeCost::ToString() const {
    return fmt::format("Pibble Upgrade Cost:\n{}\n{}",
                       CurrencyPibbleCost ? CurrencyPibbleCost->ToString() : "",
                       CardPibbleCost ? CardPibbleCost->ToString() : "");
}

void PibbleUpgradeCost::Describe(Fields& fields) {
    fields("CurrencyPibbleCost", CurrencyPibbleCost);
    fields("CardPibbleCost", CardPibbleCost);
}

void PibbleModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Rarity", Rarity);
    fields("UpgradeCost", UpgradeCost);
}

void PibbleUpgradeModel::Describe(Fields& fields) {
    fields("Rarity", Rarity);
    fields("BonusMultPerLevel", BonusMultPerLevel);
}
