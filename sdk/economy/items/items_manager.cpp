/*
 * Keeps the item catalogue in step with title data and answers lookups by name, class or sprite.
 * Loading and a change of game mode both end in UpdateItemList, which replaces the whole list,
 * drops null entries and only then tells listeners. The lookups dereference entries without a
 * check and so depend on that order. They hand out shared pointers, not copies of the models.
 */
#include "sdk/economy/items/items_manager.h"

#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace TalwickSdk {

void ItemsManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(GameModeManager::OnGameModeChanged, &ItemsManager::GameModeChanged);
}

void ItemsManager::StartLoading() {
    LogHelper::LogSdk("Initializing Items...", LogHelper::DEPENDENCY_MANAGER_TAG);
    UpdateItemList();
    LogHelper::LogSdk("Items Finished Loading", LogHelper::DEPENDENCY_MANAGER_TAG);
    FinishedLoading(true);
}

void ItemsManager::GameModeChanged(const std::string& /*newGameMode*/) {
    UpdateItemList();
}

// The title key is mapped afresh on every call, so the same code serves whichever mode is current.
// Text that yields no list leaves an empty catalogue, and listeners are still told.
void ItemsManager::UpdateItemList() {
    const std::string text =
        TitleManager::Instance()->GetFromTitleData(LimitedTimeEventsManager::MapKey("items"));
    Items = JsonHelper::DeserializeObjectList<std::shared_ptr<BaseItemModel>>(text).value_or(ItemList{});
    std::erase(Items, nullptr);
    OnItemListUpdated.Raise(Items);
}

ItemList ItemsManager::GetAllItemsOfClass(const std::string& className) const {
    ItemList found = Items;
    std::erase_if(found, [&](const auto& item) { return item->Class != className; });
    return found;
}

std::shared_ptr<BaseItemModel> ItemsManager::GetItem(const std::string& itemName) const {
    // The projection reads ItemName through the shared pointer, so a null entry would break the
    // search. If two items share a name, the earlier one in the catalogue wins.
    const auto found = std::ranges::find(Items, itemName, &BaseItemModel::ItemName);
    if (found != Items.end()) return *found;

    LogHelper::LogWarning(fmt::format("Item with name {} was not found", itemName));
    return nullptr;
}

std::string ItemsManager::GetItemSpriteKey(const std::string& itemName) const {
    // GetItem has already logged the unknown name, so an empty key is returned without a second
    // warning.
    const auto item = GetItem(itemName);
    return item ? item->SpriteKey : std::string();
}

void ItemsManager::GetItemSprite(const std::string& itemName,
                                 const std::function<void(Asset<Sprite>)>& callback,
                                 bool changeInEvent) const {
    SpriteManager::Instance()->GetSprite(GetItemSpriteKey(itemName), callback, changeInEvent);
}

}  // namespace TalwickSdk
