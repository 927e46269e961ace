// Owns the item catalogue of the current game mode, and reads it again whenever the mode changes. A
// definition stays good for whoever holds it after the catalogue has been replaced.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "sdk/economy/items/item_models.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
struct Sprite;
}

namespace TalwickSdk {

using ItemList = std::vector<std::shared_ptr<BaseItemModel>>;

class ItemsManager : public LoadableSingleton<ItemsManager> {
public:
    static inline Event<ItemList> OnItemListUpdated;

    /// In catalogue order, with no null entry.
    ItemList Items;

    void StartLoading() override;
    void UpdateItemList();

    const ItemList& GetAllItems() const { return Items; }
    ItemList GetAllItemsOfClass(const std::string& className) const;

    template <class Model>
    std::vector<std::shared_ptr<Model>> GetAllItemsOfType() const {
        std::vector<std::shared_ptr<Model>> found;
        for (const auto& item : Items) {
            if (auto model = std::dynamic_pointer_cast<Model>(item)) found.push_back(std::move(model));
        }
        return found;
    }

    /// Null, with a warning, for an unknown name.
    std::shared_ptr<BaseItemModel> GetItem(const std::string& itemName) const;
    std::string GetItemSpriteKey(const std::string& itemName) const;
    void GetItemSprite(const std::string& itemName, const std::function<void(Asset<Sprite>)>& callback,
                       bool changeInEvent = false) const;

protected:
    void OnEnable() override;

private:
    void GameModeChanged(const std::string& newGameMode);
};

}  // namespace TalwickSdk
