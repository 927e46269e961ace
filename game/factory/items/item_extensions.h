// Questions about the item catalogue: what can still drop, and what an item's free data says.
// Include it in sources only.
#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"
#include "sdk/economy/items/item_models.h"
#include "sdk/foundation/helpers/json_helper.h"

namespace TalwickSdk {
class ItemsManager;
}

namespace BaseItemModelExtension {
/// Whether its prerequisites hold.
bool IsValid(const BaseItemModel* item);
}  // namespace BaseItemModelExtension

// These follow bundles and droptables into each other. A currency can always drop.

namespace DropableItemModelExtension {
bool CanDropSomething(const DropableItemModel* drop);
}

namespace BundleItemModelExtension {
bool CanDropSomething(const BundleItemModel* bundle);
}

namespace DroptableItemModelExtension {
bool CanDropSomething(const DroptableItemModel* table);
}

namespace ItemsManagerExtension {

/// The text of that entry of the definition's Data; empty when there is none.
std::string GetDataText(const ItemsManager* itemsManager, const std::string& itemName,
                        const std::string& request, bool showDebug);

template <class T>
std::optional<T> TryGetDataFromItem(const ItemsManager* itemsManager, const std::string& itemName,
                                    const std::string& request, bool showDebug = false) {
    return JsonHelper::DesarializeObject<T>(GetDataText(itemsManager, itemName, request, showDebug));
}

}  // namespace ItemsManagerExtension

namespace TalwickSdk {
struct PlayerItemModel;
}

namespace PlayerItemModelExtension {

/// "Mossle x3", for a reward that is being revealed. None, with an error line, for no item.
std::optional<std::string> GetItemLocalizationForLootbox(const PlayerItemModel* item,
                                                         bool emptyDescriptionIfSingleItem);

/// The text of that entry of the item's Data; empty when there is none.
std::string GetDataText(const PlayerItemModel* item, const std::string& request, bool showDebug);

template <class T>
std::optional<T> TryGetCustomData(const PlayerItemModel* item, const std::string& request,
                                  bool showDebug = false) {
    return JsonHelper::DesarializeObject<T>(GetDataText(item, request, showDebug));
}

}  // namespace PlayerItemModelExtension
