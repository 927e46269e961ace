/*
 * Answers whether a drop, bundle or droptable can yield anything for the player, and reads custom
 * data and lootbox names of items. The search goes down through nested bundles and tables until it
 * meets an item that passes the prerequisites or a drop that is not an item. The public checks
 * differ just in where they enter it. The text getters return an empty string when they have
 * nothing to read, and warn if asked to.
 */
#include "game/factory/items/item_extensions.h"

#include <algorithm>

#include "game/factory/helpers/helpers.h"
#include "game/factory/items/items_prerequisites_manager.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/helpers/error_report_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_model.h"
#include "sdk/presentation/localization/localization.h"

namespace {
/// The bundles and droptables being looked into, so that one that contains itself ends the search.
using Opened = std::vector<const Drops*>;

// Declared ahead because the two functions call each other.
bool ItemCanDrop(const DropableItemModel& drop, const Opened& opened);

// The path is taken by value, so each branch knows its own ancestors alone. A bundle that appears
// twice side by side is looked into both times. If A holds B and B holds A, the second A gives
// false, and the other drops of both still count. An empty list gives false.
bool AnyCanDrop(const Drops& drops, Opened opened) {
    if (std::ranges::count(opened, &drops) != 0) return false;
    opened.push_back(&drops);
    return std::ranges::any_of(drops, [&](const std::shared_ptr<DropableModel>& drop) {
        const auto* itemDrop = dynamic_cast<const DropableItemModel*>(drop.get());
        // A drop of another type counts as available without a check, and ends the search.
        return itemDrop == nullptr || ItemCanDrop(*itemDrop, opened);
    });
}

// For a bundle or table the contents decide; its own prerequisites are not asked here. An unknown
// name gives a null item, which fails both casts and then IsValid.
bool ItemCanDrop(const DropableItemModel& drop, const Opened& opened) {
    const auto item = ItemsManager::Instance()->GetItem(drop.ItemName);
    if (const auto bundle = std::dynamic_pointer_cast<BundleItemModel>(item))
        return AnyCanDrop(bundle->Items, opened);
    if (const auto table = std::dynamic_pointer_cast<DroptableItemModel>(item))
        return AnyCanDrop(table->Items, opened);
    return BaseItemModelExtension::IsValid(item.get());
}
}  // namespace

bool BaseItemModelExtension::IsValid(const BaseItemModel* item) {
    return item != nullptr && ItemsPrerequisitesManager::Instance()->IsItemValid(item);
}

bool DropableItemModelExtension::CanDropSomething(const DropableItemModel* drop) {
    // The search starts with an empty path, as nothing has been opened yet.
    return drop != nullptr && ItemCanDrop(*drop, {});
}

bool BundleItemModelExtension::CanDropSomething(const BundleItemModel* bundle) {
    return bundle != nullptr && AnyCanDrop(bundle->Items, {});
}

bool DroptableItemModelExtension::CanDropSomething(const DroptableItemModel* table) {
    return table != nullptr && AnyCanDrop(table->Items, {});
}

// The checks run from the manager to the name, the request and the item, so the warning names the
// first thing that is lacking. An item that is found returns at once, so a request its Data
// doesn't hold raises no warning.
std::string ItemsManagerExtension::GetDataText(const ItemsManager* itemsManager, const std::string& itemName,
                                               const std::string& request, bool showDebug) {
    std::string fault;
    if (itemsManager == nullptr) {
        fault = "item. Null ItemsManager instance";
    } else if (itemName.empty()) {
        fault = "item. Null or empty item name parameter";
    } else if (request.empty()) {
        fault = fmt::format("'{}' item. Null or empty request parameter", itemName);
    } else if (const auto item = itemsManager->GetItem(itemName)) {
        // ToText turns the stored value into text, whatever type it was saved as.
        return ValueOr(item->Data, request).ToText();
    } else {
        fault = fmt::format("'{}' item. Item not found", itemName);
    }
    if (showDebug) {
        ErrorReportManagerExtension::LogWarning(ErrorReportManager::Instance(),
                                                "Unable to get custom data from " + fault);
    }
    return {};
}

std::string PlayerItemModelExtension::GetDataText(const PlayerItemModel* item, const std::string& request,
                                                  bool showDebug) {
    if (item != nullptr && !request.empty()) return ValueOr(item->Data, request).ToText();

    const auto reports = ErrorReportManager::Instance();
    if (!showDebug || !reports) return {};
    // Having come this far, either the item is null or the request is empty, so the other branch
    // can read the item's name and id.
    if (item == nullptr) {
        reports->Log("Unable to get custom data from item. Null PlayerItemModel instance");
    } else {
        reports->Log(
            fmt::format("Unable to get custom data from '{}' item (id='{}'). Null or empty request parameter",
                        item->Name, item->Id));
    }
    return {};
}

// No value means there was no item, while an empty string means there is nothing to write. With
// the flag set, an amount of 1 gives the empty string; without it, the bare name. An amount of 3
// gives the name, " x" and the formatted number.
std::optional<std::string> PlayerItemModelExtension::GetItemLocalizationForLootbox(
    const PlayerItemModel* item, bool emptyDescriptionIfSingleItem) {
    if (item == nullptr) {
        LogHelper::LogError(
            "Unable to get item localization from the player item model. Null player item model instance.");
        return std::nullopt;
    }
    const int amount = item->AmountRemaining;
    if (amount < 1 || (amount == 1 && emptyDescriptionIfSingleItem)) return "";
    const std::string name = Localization::Get("ItemLootbox_" + item->Name);
    return amount == 1 ? name : name + " x" + FormatHelper::Instance()->FormatNumber(amount);
}
