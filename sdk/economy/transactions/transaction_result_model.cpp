/*
 * Folds the results of nested grants into one, adding up amounts under equal keys and consulting
 * the catalogue on which items may share an entry.
 */
#include "sdk/economy/transactions/transaction_result_model.h"

#include "engine/core/fields.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/wrapping.h"

namespace TalwickSdk {
namespace {

// An item unknown to the catalogue counts as not stackable. Merging 2 potions into 3 leaves one
// entry of 5 under the first Id; that entry may still be shared with the result it came from,
// which then changes too.
void MergeItem(PlayerItems& items, const std::shared_ptr<PlayerItemModel>& item) {
    const auto definition = ItemsManager::Instance()->GetItem(item->Name);
    const auto stack = definition && definition->IsStackable
                           ? std::ranges::find(items, item->Name, &PlayerItemModel::Name)
                           : items.end();
    if (stack == items.end()) {
        items.push_back(item);
    } else {
        (*stack)->AmountRemaining = WrappingAdd((*stack)->AmountRemaining, item->AmountRemaining);
    }
}

}  // namespace

// The other result must not be this one, since Items can grow while it is walked.
void TransactionResultModel::Union(const TransactionResultModel& other) {
    for (const auto& [key, amount] : other.Currencies)
        Currencies[key] = WrappingAdd(ValueOr(Currencies, key), amount);
    for (const auto& [key, amount] : other.Resources) Resources[key] += amount;
    for (const auto& item : other.Items) MergeItem(Items, item);
    for (const auto& entry : other.CustomResult) {
        // The value that came first stays.
        if (!CustomResult.insert(entry).second) {
            LogHelper::LogWarning("Transactions results have the same key in CustomResult");
        }
    }
}

// Leaves out the error, the resources and the custom results.
std::string TransactionResultModel::ToString() const {
    std::string items;
    for (const auto& item : Items) items += fmt::format("{} ({})/ ", item->Name, item->AmountRemaining);
    std::string currencies;
    for (const auto& [key, amount] : Currencies) currencies += fmt::format("{}:{} / ", key, amount);
    return fmt::format("Items: {} \n Currencies: {}", items, currencies);
}

void TransactionResultModel::Describe(Fields& fields) {
    fields("Error", Error);
    fields("Currencies", Currencies);
    fields("Items", Items);
    fields("Resources", Resources);
    fields("CustomResult", CustomResult);
}

}  // namespace TalwickSdk
