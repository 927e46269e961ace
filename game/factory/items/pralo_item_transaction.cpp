/*
 * Grants an item by its kind, and follows bundles and droptables down to base items and
 * currencies. ApplyByType picks the branch; the bundle and droptable branches hand their drops to
 * Grant, which builds a new PraloItemTransaction for an item drop, so a nested table goes through
 * the same filter. The results are united on the way back up.
 */
#include "game/factory/items/pralo_item_transaction.h"

#include "game/factory/items/item_extensions.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace {
/// None for a drop of an item that the catalogue lacks.
std::optional<TransactionResultModel> Grant(const DropableModel* drop, const std::string& origin,
                                            bool sendTransactionEvent) {
    if (const auto* currency = dynamic_cast<const DropableCurrencyModel*>(drop)) {
        return CurrencyTransaction(currency->CurrencyKey, currency->Amount)
            .ApplyTransaction(origin, sendTransactionEvent);
    }
    const auto* itemDrop = dynamic_cast<const DropableItemModel*>(drop);
    // A null drop fails both casts and ends here as an empty result. That is how a pull from a
    // table with nothing left to give passes without an error.
    if (itemDrop == nullptr) return TransactionResultModel();
    auto item = ItemsManager::Instance()->GetItem(itemDrop->ItemName);
    if (!item) return std::nullopt;
    return PraloItemTransaction(std::move(item), itemDrop->Amount)
        .ApplyTransaction(origin, sendTransactionEvent);
}
}  // namespace

TransactionResultModel PraloItemTransaction::ApplyByType(const BaseItemModel& item,
                                                         const std::string& origin) {
    if (const auto* bundle = dynamic_cast<const BundleItemModel*>(&item)) {
        // The false keeps the grants inside the bundle from sending transaction events of their
        // own.
        return ApplyBundleItem(*bundle, Amount, origin, false);
    }
    if (const auto* table = dynamic_cast<const DroptableItemModel*>(&item)) {
        return ApplyDroptableItem(*table, Amount, origin, false);
    }
    return ApplyBaseItem(item, Amount);
}

TransactionResultModel PraloItemTransaction::ApplyDroptableItem(const DroptableItemModel& droptableItem,
                                                                int amount, const std::string& origin,
                                                                bool sendTransactionEvent) {
    TransactionResultModel result;
    // The candidates are filtered again for every pull, after the pull before has been granted, so
    // what that one changed already counts.
    for (int pull = 0; pull < amount; ++pull) {
        const auto drop = PullFromDroptable(droptableItem.Items);
        if (const auto granted = Grant(drop.get(), origin, sendTransactionEvent)) {
            result.Union(*granted);
        } else {
            // Grant returns none only once its cast to DropableItemModel has succeeded, so the
            // drop is not null here and the static_cast holds.
            LogHelper::LogError(fmt::format("Transaction Error! Item '{}' not found",
                                            static_cast<const DropableItemModel&>(*drop).ItemName));
        }
    }
    return result;
}

TransactionResultModel PraloItemTransaction::ApplyBundleItem(const BundleItemModel& bundleItem, int amount,
                                                             const std::string& origin,
                                                             bool sendTransactionEvent) {
    TransactionResultModel result;
    // The whole list is granted once per opened bundle: an amount of 2 with three drops makes six
    // grants.
    for (int opened = 0; opened < amount; ++opened) {
        for (const auto& drop : bundleItem.Items) {
            if (const auto granted = Grant(drop.get(), origin, sendTransactionEvent)) result.Union(*granted);
        }
    }
    return result;
}

std::shared_ptr<DropableModel> PraloItemTransaction::PullFromDroptable(const Drops& items) {
    // Works on a copy, so the table in the catalogue keeps its full list. A currency is no
    // DropableItemModel and therefore stays a candidate.
    Drops candidates = items;
    std::erase_if(candidates, [](const std::shared_ptr<DropableModel>& drop) {
        const auto* itemDrop = dynamic_cast<const DropableItemModel*>(drop.get());
        return itemDrop != nullptr && !DropableItemModelExtension::CanDropSomething(itemDrop);
    });
    // The base class makes the pull among what is left. The qualified name is needed, as a plain
    // call would come back to this override.
    return candidates.empty() ? nullptr : ItemTransaction::PullFromDroptable(candidates);
}
