/*
 * Loads the catalogue and the stock for the current game mode, derives the on-sale lists from them
 * and keeps those up to date. InitializeModels reads the data and empties the on-sale lists;
 * UpdateEnabledShop fills them, refills stock whose timer has ended, plans the next wake-up and
 * tells the listeners. Stock entries are shared pointers, so a view that holds one sees its count
 * change in place.
 */
#include "sdk/live/shop/shop_manager.h"

#include <algorithm>

#include "engine/core/injection.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/wrapping.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/live/shop/shop_timers.h"

namespace TalwickSdk {
namespace {

using GameModeManager::CurrentGameMode;

constexpr const char* StockKey = "shop_stock";
// Upper bound of a single wait. If the nearest timer has 3,000,000 seconds left, the shop wakes
// after 2,147,483 and UpdateTimers plans the rest.
constexpr std::int64_t LongestWaitSeconds = 2'147'483;

// The first match wins, so a later entry with the same id is not found. Entries are dereferenced
// untested, so the list must hold no null.
template <class Entries>
Entries::value_type FindById(const Entries& entries, const std::string& id) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry->Id == id; });
    return found != entries.end() ? *found : nullptr;
}

template <class Entries, class Test>
Entries Select(Entries entries, Test test) {
    std::erase_if(entries, [&](const auto& entry) { return !test(*entry); });
    return entries;
}

}  // namespace

void ShopManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(GameModeManager::OnGameModeChanged, &ShopManager::GameModeChanged);
}

void ShopManager::StartLoading() {
    if (!IapService) IapService = Container::Resolve<IIapService>();
    InitializeModels();
    LogHelper::LogSdk("Starting store connection", LogHelper::DEPENDENCY_MANAGER_TAG);
    if (IapService) return IapService->Connect(Guarded([this](bool connected) { StoreAnswered(connected); }));
    // Without a service this step does not call UpdateEnabledShop, so the on-sale lists stay empty
    // until something does, such as ShopPlacement::Populate.
    open_ = true;
    FinishedLoading(true);
}

void ShopManager::StoreAnswered(bool connected) {
    // The lists are filled before open_ and FinishedLoading let views in. A refused connection
    // ends the step just the same.
    UpdateEnabledShop();
    LogHelper::LogSdk(TextFormat::Format("Store connection: {0}", connected),
                      LogHelper::DEPENDENCY_MANAGER_TAG);
    open_ = true;
    FinishedLoading(true);
}

void ShopManager::GameModeChanged(const std::string& /*newGameMode*/) {
    if (!open_) return;
    InitializeModels();
    UpdateEnabledShop();
}

void ShopManager::InitializeModels() {
    timerTask_.Stop();
    shopModel_ =
        ConfigHelper::LoadConfig<ShopModel>(LimitedTimeEventsManager::MapKey("shop")).value_or(ShopModel{});
    enabledShop_ = {};
    const std::string stock = PlayerManager::Instance()->GetFromPlayerData(StockKey, CurrentGameMode());
    // Stock that cannot be read becomes an empty list, and so counts as full.
    playerShopItemModels_ =
        JsonHelper::DesarializeObject<std::vector<StockEntry>>(stock).value_or(std::vector<StockEntry>{});
    std::erase(playerShopItemModels_, nullptr);
}

void ShopManager::UpdateEnabledShop() {
    enabledShop_.ShopItems =
        Select(shopModel_.ShopItems, [this](const ShopItemModel& item) { return IsOnSale(item); });
    enabledShop_.ShopSections = Select(shopModel_.ShopSections, [](const ShopSectionModel& section) {
        return PrerequisiteHelper::CheckPrerequisites(section.Prereqs);
    });
    // Timers go first, so that listeners of OnShopRefreshed read stock that is already refilled.
    UpdateTimers();
    OnShopRefreshed.Raise();
}

bool ShopManager::IsOnSale(const ShopItemModel& item) const {
    if (!PrerequisiteHelper::CheckPrerequisites(item.Prereqs)) return false;
    // CanSubscribe alone settles a subscription; the connection is checked here only for other
    // real-money items.
    if (item.IsSubscription()) return CanSubscribe(item.Id);
    return item.RealMoney() == nullptr || IsStoreConnected();
}

void ShopManager::UpdateTimers() {
    std::optional<std::int64_t> least;
    const auto hasEnded = [&least](const ShopEntryModel& entry) {
        if (!entry.Timer) return false;
        const bool ended = entry.Timer->UpdateTimer(entry.Id);
        const std::int64_t remaining = entry.Timer->GetRemainingTime();
        // With 90 and 40 seconds left, least ends at 40. An entry with nothing left sets no wait.
        if (remaining > 0) least = std::min(remaining, least.value_or(LongestWaitSeconds));
        return ended;
    };
    for (const ShopItemPtr& item : enabledShop_.ShopItems) {
        // Refilling means dropping the entry: an item with Amount 5 and 0 left has none
        // afterwards, and the next cell to show it adds one with 5.
        if (hasEnded(*item)) RemovePlayerShopItem(item->Id);
    }
    for (const ShopSectionPtr& section : enabledShop_.ShopSections) {
        if (hasEnded(*section)) RefillSection(section->Id);
    }
    if (!least) return;
    timerTask_.Stop();
    timerTask_ = CallAfter(RealSeconds(static_cast<double>(*least)), [this] { UpdateEnabledShop(); });
}

void ShopManager::RefillSection(const std::string& sectionId) {
    const auto inSection = [&](const PlayerShopItemModel& entry) {
        const ShopItemPtr item = GetShopItemModel(entry.Id);
        return item && item->SectionId == sectionId;
    };
    // Membership is looked up in the whole catalogue, so items that are off sale are refilled too.
    // Select returns a copy, which lets the loop erase from the member list.
    for (const StockEntry& entry : Select(playerShopItemModels_, inSection)) RemovePlayerShopItem(entry);
}

std::vector<ShopSectionPtr> ShopManager::GetShopSectionModelsForPlacement(
    const std::string& placement) const {
    return Select(enabledShop_.ShopSections,
                  [&](const auto& section) { return section.Placement == placement; });
}

std::vector<ShopItemPtr> ShopManager::GetAllShopItemsForSection(const std::string& sectionId) const {
    return Select(enabledShop_.ShopItems, [&](const auto& item) { return item.SectionId == sectionId; });
}

ShopSectionPtr ShopManager::GetShopItemSection(const std::string& sectionId) const {
    return FindById(shopModel_.ShopSections, sectionId);
}

ShopItemPtr ShopManager::GetShopItemModel(const std::string& shopItemId) const {
    return FindById(shopModel_.ShopItems, shopItemId);
}

ShopManager::StockEntry ShopManager::GetPlayerShopItemModel(const std::string& shopItemId) const {
    return FindById(playerShopItemModels_, shopItemId);
}

// Does not look for an existing entry. A second one for the same id would be hidden behind the
// first, so callers check or erase beforehand.
ShopManager::StockEntry ShopManager::AddPlayerShopItemModel(const std::string& shopItemId, int amount) {
    auto entry = std::make_shared<PlayerShopItemModel>(PlayerShopItemModel{shopItemId, amount});
    playerShopItemModels_.push_back(entry);
    SaveStock();
    return entry;
}

void ShopManager::UpdatePlayerShopItemModel(const std::string& shopItemId) {
    const StockEntry entry = GetPlayerShopItemModel(shopItemId);
    if (!entry) return LogHelper::LogError(fmt::format("Player has no item {} in player items", shopItemId));
    entry->Amount = WrappingSubtract(entry->Amount, 1);
    SaveStock();
}

void ShopManager::RemovePlayerShopItem(const StockEntry& entry) {
    // An unknown id arrives here as null and erases nothing, though the stock is still saved.
    std::erase(playerShopItemModels_, entry);
    SaveStock();
}

void ShopManager::RemovePlayerShopItem(const std::string& shopItemId) {
    RemovePlayerShopItem(GetPlayerShopItemModel(shopItemId));
}

ShopManager::StockEntry ShopManager::ResetPlayerShopItem(const std::string& shopItemId, int amount) {
    const StockEntry entry = GetPlayerShopItemModel(shopItemId);
    if (!entry) return nullptr;
    // Erased directly, so that only the call below saves. Whoever still holds the old entry must
    // fetch the new one, as later changes go to that.
    std::erase(playerShopItemModels_, entry);
    return AddPlayerShopItemModel(shopItemId, amount);
}

void ShopManager::SaveStock() const {
    PlayerManager::Instance()->SetPlayerData(
        StockKey, {JsonHelper::SerializeObject(playerShopItemModels_), false}, CurrentGameMode());
}

}  // namespace TalwickSdk
