/*
 * Keeps the player's record in memory, split into partitions: the main game's and those of
 * limited-time events, each under its event's id. Calls that name a game mode first turn it into a
 * partition, then read or write one of its tables, and most writes end by stamping LastSave.
 * Changes to currencies and items are announced once the record holds them. Whether an item stacks
 * and which modifiers it brings comes from ItemsManager's definition of its name, and
 * GameplayModifiersManager applies those modifiers.
 */
#include "sdk/foundation/player/player_manager.h"

#include "engine/core/strings.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/helpers/wrapping.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace TalwickSdk {

namespace {
using GameModeConstants::MAIN_GAME;
using LogHelper::PLAYER_MANAGER_TAG;

// PartitionOfCurrency sends this key to the main partition whatever the mode, so an event spends
// from the main game's balance.
constexpr const char* SharedCurrency = "hard";

template <class Value>
using Table = OrderedMap<std::string, Value> PlayerInfoModel::*;

// A missing partition and a missing key both give the fallback, so a caller cannot tell them
// apart.
template <class Value>
Value Read(const PlayerInfoModel* partition, Table<Value> table, const std::string& key, Value fallback) {
    return partition != nullptr ? ValueOr(partition->*table, key, std::move(fallback)) : fallback;
}

// With `increment`, a key not yet there counts from 0: adding 5 to a missing counter gives 5,
// adding it to 7 gives 12. Without it the old value is replaced.
template <class Value>
void Write(PlayerInfoModel* partition, Table<Value> table, const std::string& key, Value value,
           bool increment) {
    if (partition == nullptr) return;
    Value& stored = (partition->*table)[key];
    stored = increment ? WrappingAdd(stored, value) : value;
}

/// Anything but a plain run of digits counts as 0.
std::int64_t DigitsOf(const std::string& text) {
    return text.starts_with('-') ? 0 : ParseNumber<std::int64_t>(text).value_or(0);
}

// Gives the first match, or end(). The iterator does not outlast a change to the list, so callers
// search again for every item.
PlayerItems::iterator FindItem(PlayerItems& items, std::string PlayerItemModel::* field,
                               const std::string& value) {
    return std::ranges::find_if(items, [&](const auto& item) { return (*item).*field == value; });
}
}  // namespace

void PlayerManager::OnEnable() {
    WhileEnabled(GameModeManager::OnGameModeChanged, &PlayerManager::GameModeChanged);
}

void PlayerManager::GameModeChanged(const std::string& /*newGameMode*/) {
    ApplyItemsOfGameplayModifierType();
}

void PlayerManager::SetPlayerId(const std::string& playerId) {
    Player.PlayerId = playerId;
    OnPlayerIdSet.Raise(playerId);
}

// Makes nothing when the key is missing. The pointer leads into the record, so do not keep it
// across a load that replaces Player.
PlayerInfoModel* PlayerManager::FindPartition(const std::string& key) {
    const auto found = Player.PlayerInfoModels.find(key);
    return found != Player.PlayerInfoModels.end() ? &found->second : nullptr;
}

// The event mode stands for whatever event is active now, so the same mode text leads to another
// partition once that event changes; an earlier event's partition is then reached by id. Since
// getters come through here too, even a read can add the active event's partition.
PlayerInfoModel* PlayerManager::GetPlayerInfoModel(const std::string& gameMode) {
    if (gameMode == MAIN_GAME) return FindPartition(gameMode);
    // With no partitions at all, none is made for the event either, so an event's partition is
    // never the first in the record.
    if (gameMode != GameModeConstants::LIMITED_TIME_EVENT || Player.PlayerInfoModels.empty()) return nullptr;

    const auto events = LimitedTimeEventsManager::Instance();
    const LimitedTimeEventModel* event = events ? events->ActiveEvent() : nullptr;
    if (event == nullptr) return nullptr;
    // An existing partition is left as it is, which keeps the event's progress; the number is
    // noted only in a new one.
    const auto [entry, isNew] = Player.PlayerInfoModels.try_emplace(event->Id());
    if (isNew) entry->second.Counters[CountersConstants::EVENT_NUMBER] = event->Number;
    return &entry->second;
}

// Asks whether the flag exists, not what it holds: a stored false also means an old player.
// Without a main partition the player counts as new.
bool PlayerManager::FirstOpen() {
    const PlayerInfoModel* main = GetPlayerInfoModel(MAIN_GAME);
    return main == nullptr || !main->Flags.contains(FlagsConstants::IS_OLD_PLAYER);
}

void PlayerManager::SetOldPlayerFlag() {
    SetFlag(FlagsConstants::IS_OLD_PLAYER, true, MAIN_GAME);
}

// The stamp comes before the copy, so that the copy in the file carries the new time.
void PlayerManager::UpdateLastSave(bool updateFile) {
    Player.LastSave = TimeHelper::GetTimeInServer();
    if (updateFile) StoreInFile(Player);
}

void PlayerManager::SetPlayerData(const std::string& key, DataUpdateModel value, const std::string& gameMode,
                                  const Callback& callback) {
    SetPlayerData(DataUpdates{{key, std::move(value)}}, gameMode, callback);
}

void PlayerManager::SetPlayerData(const DataUpdates& data, const std::string& gameMode,
                                  const Callback& callback) {
    SetPlayerDataLocal(data, gameMode);
    if (callback) callback(GetPlayerInfoModel(gameMode) != nullptr);
}

void PlayerManager::SetPlayerDataLocal(const DataUpdates& data, const std::string& gameMode,
                                       bool updateFile) {
    // Checked up front, so that LastSave is not stamped for a write that changes nothing.
    if (GetPlayerInfoModel(gameMode) == nullptr) return;
    PutDataInPlayerData(data, gameMode);
    UpdateLastSave(updateFile);
}

// An update adds only to a key that is already there. Stored "7" with an update of "5" becomes
// "12" and stored "abc" becomes "5", while a missing key takes the given text unchanged.
OrderedMap<std::string, std::string> PlayerManager::PutDataInPlayerData(const DataUpdates& data,
                                                                        const std::string& gameMode) {
    OrderedMap<std::string, std::string> written;
    PlayerInfoModel* partition = GetPlayerInfoModel(gameMode);
    if (partition == nullptr) return written;

    for (const auto& [key, update] : data) {
        if (LogHelper::LogsSdk(PLAYER_MANAGER_TAG)) {
            LogHelper::Log(fmt::format("Saving {}: {}...", key, update.ToString()));
        }
        // Must be worked out before the next line, where operator[] creates the key and would make
        // it look as if it had been there.
        const bool adds = update.IsUpdate && partition->Data.contains(key);
        std::string& stored = partition->Data[key];
        stored = adds ? std::to_string(WrappingAdd(DigitsOf(stored), DigitsOf(update.Value))) : update.Value;
        written[key] = stored;
    }
    return written;
}

void PlayerManager::RemovePlayerDataLocal(const DataUpdates& data, const std::string& gameMode,
                                          bool updateFile) {
    PlayerInfoModel* partition = GetPlayerInfoModel(gameMode);
    if (partition == nullptr) return;
    for (const auto& [key, update] : data) {
        LogHelper::LogSdk(fmt::format("Removing {}...", key), PLAYER_MANAGER_TAG);
        partition->Data.erase(key);
    }
    UpdateLastSave(updateFile);
}

void PlayerManager::RemovePlayerDataLocal(const std::string& keyToRemove, const std::string& gameMode,
                                          bool updateFile) {
    RemovePlayerDataLocal(DataUpdates{{keyToRemove, DataUpdateModel()}}, gameMode, updateFile);
}

std::string PlayerManager::GetFromPlayerData(const std::string& key, const std::string& gameMode) {
    return Read(GetPlayerInfoModel(gameMode), &PlayerInfoModel::Data, key, std::string());
}

void PlayerManager::SetCounter(const std::string& key, int value, const std::string& gameMode,
                               bool increment) {
    Write(GetPlayerInfoModel(gameMode), &PlayerInfoModel::Counters, key, value, increment);
    UpdateLastSave(false);
}

int PlayerManager::GetCounter(const std::string& key, const std::string& gameMode, int defaultValue) {
    return Read(GetPlayerInfoModel(gameMode), &PlayerInfoModel::Counters, key, defaultValue);
}

// Finds the partition by event id, so it also reaches an event that is no longer active. Unlike
// the calls by game mode it never makes one: an unknown id gets neither a write nor a stamp.
void PlayerManager::SetCounterForSpecificEvent(const std::string& key, int value, const std::string& eventId,
                                               bool increment) {
    PlayerInfoModel* partition = FindPartition(eventId);
    if (partition == nullptr) return;
    Write(partition, &PlayerInfoModel::Counters, key, value, increment);
    UpdateLastSave(false);
}

int PlayerManager::GetCounterForSpecificEvent(const std::string& key, const std::string& eventId,
                                              int defaultValue) {
    return Read(FindPartition(eventId), &PlayerInfoModel::Counters, key, defaultValue);
}

void PlayerManager::SetTimer(const std::string& key, std::int64_t value, const std::string& gameMode,
                             bool increment) {
    Write(GetPlayerInfoModel(gameMode), &PlayerInfoModel::Timers, key, value, increment);
    UpdateLastSave(false);
}

std::int64_t PlayerManager::GetTimer(const std::string& key, const std::string& gameMode,
                                     std::int64_t defaultValue) {
    return Read(GetPlayerInfoModel(gameMode), &PlayerInfoModel::Timers, key, defaultValue);
}

void PlayerManager::DeleteTimer(const std::string& key, const std::string& gameMode) {
    if (PlayerInfoModel* partition = GetPlayerInfoModel(gameMode)) partition->Timers.erase(key);
}

void PlayerManager::SetFlag(const std::string& key, bool value, const std::string& gameMode) {
    if (PlayerInfoModel* partition = GetPlayerInfoModel(gameMode)) partition->Flags[key] = value;
    UpdateLastSave(false);
}

bool PlayerManager::GetFlag(const std::string& key, const std::string& gameMode, bool defaultValue) {
    return Read(GetPlayerInfoModel(gameMode), &PlayerInfoModel::Flags, key, defaultValue);
}

void PlayerManager::SetFlagForSpecificEvent(const std::string& key, bool value, const std::string& eventId) {
    PlayerInfoModel* partition = FindPartition(eventId);
    if (partition == nullptr) return;
    partition->Flags[key] = value;
    UpdateLastSave(false);
}

bool PlayerManager::GetFlagForSpecificEvent(const std::string& key, const std::string& eventId,
                                            bool defaultValue) {
    return Read(FindPartition(eventId), &PlayerInfoModel::Flags, key, defaultValue);
}

void PlayerManager::DeleteFlag(const std::string& key, const std::string& gameMode) {
    if (PlayerInfoModel* partition = GetPlayerInfoModel(gameMode)) partition->Flags.erase(key);
}

// The main partition keeps the total, and listeners hear only the step: 3600 after an earlier 600
// stores 4200 and raises 3600.
void PlayerManager::AddTimeTravel(int delta) {
    SetTimer(TimersConstants::TIME_TRAVEL, delta, MAIN_GAME, true);
    OnTimeTravelApplied.Raise(delta);
}

PlayerInfoModel* PlayerManager::PartitionOfCurrency(const std::string& key, const std::string& gameMode) {
    return key == SharedCurrency ? GetPlayerInfoModel(MAIN_GAME) : GetPlayerInfoModel(gameMode);
}

// A negative amount spends: -30 on a balance of 100 stores 70, listeners get -30 and analytics
// gets "70". The balance is stored before either is told, and a missing AnalyticsManager does not
// stop the change.
void PlayerManager::ChangeCurrency(const std::string& key, int amount, const std::string& gameMode,
                                   bool persistInFile) {
    PlayerInfoModel* partition = PartitionOfCurrency(key, gameMode);
    if (partition == nullptr) return;
    Write(partition, &PlayerInfoModel::Currencies, key, amount, true);
    PlayerEvents::CurrencyBalanceChanged(key, amount);
    if (const auto analytics = AnalyticsManager::Instance()) {
        analytics->TrackCustomProperty(key, std::to_string(GetCurrencyBalance(key, gameMode)));
    }
    UpdateLastSave(persistInFile);
}

int PlayerManager::GetCurrencyBalance(const std::string& key, const std::string& gameMode) {
    return Read(PartitionOfCurrency(key, gameMode), &PlayerInfoModel::Currencies, key, 0);
}

// This is the stored list, not a copy, so it changes with later adds and removals. The static
// empty list gives a valid reference when there is no partition.
const PlayerItems& PlayerManager::GetPlayerItems(const std::string& gameMode) {
    static const PlayerItems none;
    const PlayerInfoModel* partition = GetPlayerInfoModel(gameMode);
    return partition != nullptr ? partition->Items : none;
}

// Copies the list but not the entries: its pointers are shared with the record, so changing an
// entry found here changes the player's item.
PlayerItems PlayerManager::ItemsWith(std::string PlayerItemModel::* field, const std::string& value,
                                     const std::string& gameMode) {
    PlayerItems found;
    std::ranges::copy_if(GetPlayerItems(gameMode), std::back_inserter(found),
                         [&](const auto& item) { return (*item).*field == value; });
    return found;
}

PlayerItems PlayerManager::GetPlayerItemsByName(const std::string& itemName, const std::string& gameMode) {
    return ItemsWith(&PlayerItemModel::Name, itemName, gameMode);
}

std::shared_ptr<PlayerItemModel> PlayerManager::GetPlayerItemById(const std::string& itemId,
                                                                  const std::string& gameMode) {
    const PlayerItems found = ItemsWith(&PlayerItemModel::Id, itemId, gameMode);
    return found.empty() ? nullptr : found.front();
}

PlayerItems PlayerManager::GetPlayerItemsByType(const std::string& type, const std::string& gameMode) {
    return ItemsWith(&PlayerItemModel::Type, type, gameMode);
}

PlayerItems PlayerManager::GetPlayerItemsByClass(const std::string& className, const std::string& gameMode) {
    return ItemsWith(&PlayerItemModel::Class, className, gameMode);
}

// Stacks are matched by name, not id: adding 2 to a stack of 3 leaves one entry of 5 with its old
// id and data. An item that does not stack gets a further entry under the same name.
void PlayerManager::AddItems(const PlayerItems& items, const std::string& gameMode, bool persistInFile) {
    PlayerInfoModel* partition = GetPlayerInfoModel(gameMode);
    if (partition == nullptr) return;

    // Copied, here and in ConsumeItems, because the caller may have passed the stored list itself.
    for (const auto& item : PlayerItems(items)) {
        const auto definition = ItemsManager::Instance()->GetItem(item->Name);
        if (!definition) continue;
        const auto stack = FindItem(partition->Items, &PlayerItemModel::Name, item->Name);
        if (definition->IsStackable && stack != partition->Items.end()) {
            (*stack)->AmountRemaining = WrappingAdd((*stack)->AmountRemaining, item->AmountRemaining);
        } else {
            partition->Items.push_back(item);
        }
    }
    UpdateLastSave(persistInFile);
    OnItemsAdded.Raise(items);
}

// The copy leaves the caller's item with its data, and keeps later changes to that item out of the
// record.
void PlayerManager::AddItem(const PlayerItemModel& item, const std::string& gameMode) {
    const auto copy = std::make_shared<PlayerItemModel>(item);
    copy->Data.clear();
    AddItems({copy}, gameMode, false);
}

void PlayerManager::ConsumeItems(const PlayerItems& itemsToConsume, const std::string& gameMode,
                                 bool persistInFile) {
    PlayerInfoModel* partition = GetPlayerInfoModel(gameMode);
    if (partition == nullptr) return;

    for (const auto& item : PlayerItems(itemsToConsume)) {
        const auto stored = FindItem(partition->Items, &PlayerItemModel::Id, item->Id);
        if (stored == partition->Items.end()) continue;
        (*stored)->AmountRemaining = WrappingSubtract((*stored)->AmountRemaining, item->AmountRemaining);
        // When the caller passes the stored entry itself, its amount is taken from itself, so it
        // reaches 0 and goes. The loop's own list keeps the entry alive after the erase.
        if ((*stored)->AmountRemaining == 0) partition->Items.erase(stored);
    }
    UpdateLastSave(persistInFile);
    OnItemsRemoved.Raise();
}

// Items that do not stack have an entry each, so all entries of the name are summed.
int PlayerManager::GetItemBalance(const std::string& itemName, const std::string& gameMode) {
    int balance = 0;
    for (const auto& item : GetPlayerItems(gameMode)) {
        if (item->Name == itemName) balance = WrappingAdd(balance, item->AmountRemaining);
    }
    return balance;
}

bool PlayerManager::HasItem(const std::string& itemName, const std::string& gameMode) {
    return GetItemBalance(itemName, gameMode) > 0;
}

// Replaces the custom data as a whole; keys that `data` lacks are gone afterwards.
void PlayerManager::UpdateItemCustomData(const std::string& itemId, OrderedMap<std::string, Json> data,
                                         const std::string& gameMode, bool persistInFile) {
    const auto item = GetPlayerItemById(itemId, gameMode);
    if (!item) return;
    item->Data = std::move(data);
    UpdateLastSave(persistInFile);
}

std::vector<std::shared_ptr<GameplayModifierItemModel>> PlayerManager::GetModifiersItemsFromPlayerItems(
    const PlayerItems& playerItems) {
    std::vector<std::shared_ptr<GameplayModifierItemModel>> definitions;
    for (const auto& item : playerItems) {
        const auto definition = std::dynamic_pointer_cast<GameplayModifierItemModel>(
            ItemsManager::Instance()->GetItem(item->Name));
        // An amount of 3 adds the definition three times. The max is needed because insert takes
        // an unsigned count, which would turn a negative amount into a huge one.
        if (definition) definitions.insert(definitions.end(), std::max(item->AmountRemaining, 0), definition);
    }
    return definitions;
}

void PlayerManager::LoadPlayerItemsModifiers() {
    ApplyItemsOfGameplayModifierType();
}

void PlayerManager::ApplyItemsOfGameplayModifierType() {
    const auto modifiers = GameplayModifiersManager::Instance();
    if (!modifiers) return;
    const auto definitions = GetModifiersItemsFromPlayerItems(
        GetPlayerItemsByType("GameplayModifierItemModel", GameModeManager::CurrentGameMode()));
    // Everything is taken off before it is put on, so that repeated calls do not pile up effects.
    // The removals have a loop of their own because two items may share a modifier, and a later
    // removal could otherwise undo what was just applied.
    for (const auto& definition : definitions) modifiers->RemoveGameplayModifiers(definition->Modifiers);
    for (const auto& definition : definitions) modifiers->ApplyGameplayModifiers(definition->Modifiers);
}

}  // namespace TalwickSdk
