/*
 * Grants an item by its dynamic type: a plain item goes to the player as one record, while a
 * container is opened and its contents are granted in turn. ApplyTransaction looks the item up,
 * refuses cycles, takes the price and then dispatches; a drop found inside a container becomes a
 * nested transaction without a price, which takes the same path again. The results are folded
 * together with Union on the way out. Marks shared by all the nested grants stop an item from
 * opening itself without end. Contents are granted with events turned off, so the outermost
 * transaction reports for all of them.
 */
#include "sdk/economy/transactions/item_transaction.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/transactions/weighted_draw.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/guid.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/wrapping.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {
namespace {

// The types that can lead to further grants, and so to a cycle. A new container type has to be
// added here as well as in ApplyByType and ApplyGachaEntry.
bool HoldsOtherItems(const BaseItemModel& item) {
    return dynamic_cast<const BundleItemModel*>(&item) != nullptr ||
           dynamic_cast<const DroptableItemModel*>(&item) != nullptr ||
           dynamic_cast<const GachaItemModel*>(&item) != nullptr;
}

/// Marks an item as being granted while it is in scope. The marks are shared by all transactions, since
/// every nested grant is a transaction of its own.
class Opening {
public:
    // Marks are addresses, so a cycle is noticed when the lookup answers the same object for the
    // same name. The item must outlive the mark.
    explicit Opening(const BaseItemModel& item) : item_(item) { Open().push_back(&item); }
    // A copy would remove a mark on destruction that it had never added.
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    // Removes the last mark, which is its own as long as openings end in the reverse order of
    // their start, as scoped locals do.
    ~Opening() { Open().pop_back(); }

    /// False, with an error line headed by the caller's class, when the item was found inside itself.
    bool MayProceed(LogHelper::Caller caller = LogHelper::Caller::current()) const {
        // Its own mark is in the list, so a count of 1 is normal. If A holds B and B holds A, the
        // list reads A, B, A and the second A counts 2. An item that merely appears twice in a
        // bundle passes, because its first mark is gone before the second is set.
        if (!HoldsOtherItems(item_) || std::ranges::count(Open(), &item_) == 1) return true;
        LogHelper::LogError(fmt::format("Item '{}' contains itself", item_.ItemName), caller);
        return false;
    }

private:
    struct Marks {
        std::vector<const BaseItemModel*> Items;
    };

    static std::vector<const BaseItemModel*>& Open() { return RunState<Marks>().Items; }

    const BaseItemModel& item_;
};

TransactionResultModel Failure(std::string error) {
    TransactionResultModel result;
    result.Error = std::move(error);
    return result;
}

// The weights keep the order of the entries, so the drawn index fits both lists. Entries must not
// be null, since reading the weight dereferences them.
template <class Entry>
std::shared_ptr<Entry> Draw(const std::vector<std::shared_ptr<Entry>>& entries) {
    if (entries.empty()) return nullptr;

    std::vector<float> weights(entries.size());
    std::ranges::transform(entries, weights.begin(), &Entry::Weight);
    return entries[DrawByWeight(weights, Random::Float(0, 1))];
}

// Multiplies the drop instead of repeating it: an Amount of 50 with 3 times is one currency change
// of 150. A null drop fails both casts and gives an empty result, as does a drop of another kind.
TransactionResultModel GrantDrop(const DropableModel* drop, int times, const std::string& origin,
                                 bool sendEvent) {
    if (const auto* currency = dynamic_cast<const DropableCurrencyModel*>(drop)) {
        return CurrencyTransaction(currency->CurrencyKey, WrappingMultiply(drop->Amount, times))
            .ApplyTransaction(origin, sendEvent);
    }
    if (const auto* item = dynamic_cast<const DropableItemModel*>(drop)) {
        ItemTransaction nested;
        nested.ItemName = item->ItemName;
        nested.Amount = WrappingMultiply(drop->Amount, times);
        return nested.ApplyTransaction(origin, sendEvent);
    }
    return {};
}

}  // namespace

// Members are initialised in the order of their declaration. ItemName reads the item before
// itemModel_, declared last, moves it away; declaring itemModel_ earlier would leave the name
// empty.
ItemTransaction::ItemTransaction(std::shared_ptr<BaseItemModel> item, int amount, std::shared_ptr<ICost> cost)
    : ItemName(item ? item->ItemName : std::string()),
      Amount(amount),
      Cost(std::move(cost)),
      itemModel_(std::move(item)) {}

void ItemTransaction::Describe(Fields& fields) {
    fields("ItemName", ItemName);
    fields("Amount", Amount);
    fields("Cost", Cost);
}

const std::shared_ptr<BaseItemModel>& ItemTransaction::ItemModel() {
    // A failed lookup is tried again on the next call. After a successful one, a change of
    // ItemName no longer changes which item is granted.
    if (!itemModel_) itemModel_ = ItemsManager::Instance()->GetItem(ItemName);
    return itemModel_;
}

TransactionResultModel ItemTransaction::ApplyTransaction(const std::string& origin,
                                                         bool sendTransactionEvent) {
    // A shared pointer of its own keeps the item alive for the mark and the whole grant.
    const auto item = ItemModel();
    if (!item) return Failure(UnknownItem);

    const Opening opening(*item);
    // Refused before the price is touched, so a refused grant costs nothing.
    if (!opening.MayProceed()) return Failure("Item contains itself.");
    // Checked and taken once for the whole transaction, whatever Amount is. Failures deeper inside
    // do not undo it, nor do they reach Error, which Union leaves out.
    if (Cost) {
        if (!Cost->HasEnough()) return Failure(NotEnough);
        Cost->DeductCost(origin, false);
    }

    TransactionResultModel result = ApplyByType(*item, origin);
    if (sendTransactionEvent) SendTransactionEvent(result, origin);
    return result;
}

// Passes false for the events of the contents, which the caller's single event covers. A type that
// is no container is granted as a plain item.
TransactionResultModel ItemTransaction::ApplyByType(const BaseItemModel& item, const std::string& origin) {
    if (const auto* bundle = dynamic_cast<const BundleItemModel*>(&item))
        return ApplyBundleItem(*bundle, Amount, origin, false);
    if (const auto* droptable = dynamic_cast<const DroptableItemModel*>(&item)) {
        return ApplyDroptableItem(*droptable, Amount, origin, false);
    }
    if (const auto* gacha = dynamic_cast<const GachaItemModel*>(&item))
        return ApplyGachaItem(*gacha, Amount, origin, false);
    return ApplyBaseItem(item, Amount);
}

// Makes one record that carries the whole amount, under a new Id.
TransactionResultModel ItemTransaction::ApplyBaseItem(const BaseItemModel& baseItem, int amount) {
    const PlayerItemModel owned{.Id = NewGuid(),
                                .Name = baseItem.ItemName,
                                .Type = baseItem.Type,
                                .Class = baseItem.Class,
                                .AmountRemaining = amount};
    PlayerManager::Instance()->AddItem(owned, GameModeManager::CurrentGameMode());

    TransactionResultModel result;
    // The result gets its own copy, because Union may later add to its AmountRemaining.
    result.Items.push_back(std::make_shared<PlayerItemModel>(owned));
    return result;
}

// Opens unit by unit, so a droptable inside the bundle is pulled anew for each one. An amount of 0
// or less opens nothing.
TransactionResultModel ItemTransaction::ApplyBundleItem(const BundleItemModel& bundleItem, int amount,
                                                        const std::string& origin,
                                                        bool sendTransactionEvent) {
    TransactionResultModel result;
    for (int unit = 0; unit < amount; ++unit) {
        for (const auto& drop : bundleItem.Items)
            result.Union(GrantDrop(drop.get(), 1, origin, sendTransactionEvent));
    }
    return result;
}

// Each unit is a pull of its own: an amount of 3 may give three different drops.
TransactionResultModel ItemTransaction::ApplyDroptableItem(const DroptableItemModel& droptableItem,
                                                           int amount, const std::string& origin,
                                                           bool sendTransactionEvent) {
    TransactionResultModel result;
    for (int unit = 0; unit < amount; ++unit) {
        result.Union(
            GrantDrop(PullFromDroptable(droptableItem.Items).get(), 1, origin, sendTransactionEvent));
    }
    return result;
}

TransactionResultModel ItemTransaction::ApplyGachaItem(const GachaItemModel& gachaItem, int amount,
                                                       const std::string& origin,
                                                       bool /*sendTransactionEvent*/) {
    TransactionResultModel result;
    for (int unit = 0; unit < amount; ++unit) result.Union(OpenGacha(gachaItem, origin));
    return result;
}

TransactionResultModel ItemTransaction::OpenGacha(const GachaItemModel& gachaItem,
                                                  const std::string& origin) {
    TransactionResultModel result;
    // Spends TotalValue on entries. With 10 to spend and entries worth 4 and 7, pulling 4 leaves
    // 6, a second 4 leaves 2, and then nothing fits and the last 2 go unspent.
    for (int budget = gachaItem.TotalValue; budget > 0;) {
        const auto entry = PullFromGacha(gachaItem.Items, budget);
        if (!entry) break;
        // Such an entry would never use up the budget, and the loop would not end. What was pulled
        // before it stays granted.
        if (entry->Value < 1) {
            LogHelper::LogError(fmt::format("Entry '{}' of gacha '{}' has a Value below 1", entry->ItemName,
                                            gachaItem.ItemName));
            break;
        }
        result.Union(ApplyGachaEntry(*entry, origin));
        // Charged even if the entry granted nothing, so an unknown item cannot keep the loop
        // going.
        budget -= entry->Value;
    }
    return result;
}

// Repeats the lookup and the cycle check because it bypasses ApplyTransaction. It does so to treat
// droptables differently: an Amount of 5 on a pulled drop of 20 coins gives 100 coins, where
// ApplyDroptableItem would pull five times.
TransactionResultModel ItemTransaction::ApplyGachaEntry(const GachableItemModel& entry,
                                                        const std::string& origin) {
    const auto item = ItemsManager::Instance()->GetItem(entry.ItemName);
    if (!item) return {};
    const Opening opening(*item);
    if (!opening.MayProceed()) return {};

    if (const auto* bundle = dynamic_cast<const BundleItemModel*>(item.get()))
        return ApplyBundleItem(*bundle, entry.Amount, origin, false);
    if (const auto* droptable = dynamic_cast<const DroptableItemModel*>(item.get())) {
        // One pull whose drop is multiplied, not one pull per unit.
        return GrantDrop(PullFromDroptable(droptable->Items).get(), entry.Amount, origin, false);
    }
    if (const auto* gacha = dynamic_cast<const GachaItemModel*>(item.get()))
        return ApplyGachaItem(*gacha, entry.Amount, origin, false);
    return ApplyBaseItem(*item, entry.Amount);
}

std::shared_ptr<DropableModel> ItemTransaction::PullFromDroptable(const Drops& items) {
    return Draw(items);
}

// Filters a copy, so the box keeps its full list for the next pull. With 3 left, entries worth 5,
// 3 and 1 shrink to the last two, and only their weights take part.
std::shared_ptr<GachableItemModel> ItemTransaction::PullFromGacha(const GachaEntries& items,
                                                                  int currentValue) {
    GachaEntries affordable = items;
    std::erase_if(affordable, [&](const auto& entry) { return entry->Value > currentValue; });
    return Draw(affordable);
}

void ItemTransaction::SendTransactionEvent(const TransactionResultModel& resultModel,
                                           const std::string& origin) {
    TransactionEventModel event{.TransactionType = "ItemTransaction", .Origin = origin, .ItemName = ItemName};
    const auto& definition = ItemModel();
    if (definition && Cost) Cost->PopulateTransactionEvent(event);
    // The granted item is the first source entered here, even when it is a container and its
    // contents follow.
    event.Sources.push_back(
        {ItemName, static_cast<double>(Amount), definition ? definition->Class : std::string()});

    // Zero and negative amounts go to the sinks with their sign kept.
    for (const auto& [key, amount] : resultModel.Currencies) {
        (amount > 0 ? event.Sources : event.Sinks)
            .push_back({key, static_cast<double>(amount), CostType::Currency});
    }
    for (const auto& item : resultModel.Items) {
        // Without this a plain item would be listed twice, once as the granted item and once from
        // the result.
        if (std::ranges::count(event.Sources, item->Name, &TransactionEventParamenterModel::Key) > 0)
            continue;
        event.Sources.push_back({item->Name, static_cast<double>(item->AmountRemaining), item->Class});
    }
    AnalyticsManager::Instance()->TrackTransactionEvent(event);
}

}  // namespace TalwickSdk
