// What must hold before an item may drop. A start-up step after the item catalogue; it owns the lists that
// it read from the items' data for as long as its scene.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/economy/items/item_models.h"
#include "sdk/foundation/prerequisites/prerequisite.h"
#include "sdk/foundation/startup/singleton.h"

class ItemsPrerequisitesManager : public LoadableSingleton<ItemsPrerequisitesManager> {
public:
    static constexpr const char* DataKey_Prerequisites = "Prerequisites";

    void StartLoading() override;

    /// False for no item, and true for one without prerequisites.
    bool IsItemValid(const BaseItemModel* item) const;
    bool IsItemValid(const std::string& itemName) const;

private:
    OrderedMap<std::string, PrerequisiteList> baseItemPrerequisitesByItemName_;
};
