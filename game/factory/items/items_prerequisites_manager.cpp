/*
 * Reads the prerequisites from the data of the catalogue's items into a map by item name, and
 * answers from that map whether an item may drop. The conditions themselves are checked anew on
 * each question, so an answer can change without another load.
 */
#include "game/factory/items/items_prerequisites_manager.h"

#include "game/factory/items/item_extensions.h"
#include "sdk/economy/items/items_manager.h"

void ItemsPrerequisitesManager::StartLoading() {
    const auto items = ItemsManager::Instance();
    baseItemPrerequisitesByItemName_.clear();
    for (const auto& item : items->GetAllItems()) {
        auto prerequisites = ItemsManagerExtension::TryGetDataFromItem<PrerequisiteList>(
            items, item->ItemName, DataKey_Prerequisites, true);
        // An item without such an entry gets no key, and IsItemValid then checks an empty list for
        // it.
        if (prerequisites) baseItemPrerequisitesByItemName_[item->ItemName] = std::move(*prerequisites);
    }
    FinishedLoading(true);
}

bool ItemsPrerequisitesManager::IsItemValid(const BaseItemModel* item) const {
    return item != nullptr &&
           PrerequisiteHelper::CheckPrerequisites(ValueOr(baseItemPrerequisitesByItemName_, item->ItemName));
}

bool ItemsPrerequisitesManager::IsItemValid(const std::string& itemName) const {
    return !itemName.empty() && IsItemValid(ItemsManager::Instance()->GetItem(itemName).get());
}
