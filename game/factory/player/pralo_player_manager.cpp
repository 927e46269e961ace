/*
 * Keeps typed values as JSON text in the player's data, under the current game mode. Read and
 * Store convert single values, and ReadTable adds the handling of tables by Pibble id. Setters for
 * one id read the whole table, change one entry and write it all back.
 */
#include "game/factory/player/pralo_player_manager.h"

#include "sdk/foundation/helpers/json_helper.h"

// The templates are defined here and not in the header, so only this file can use them.
template <class T>
std::optional<T> PraloPlayerManager::Read(const std::string& key) {
    return JsonHelper::DesarializeObject<T>(GetFromPlayerData(key, GameModeManager::CurrentGameMode()));
}

template <class T>
void PraloPlayerManager::Store(const std::string& key, const T& value) {
    SetPlayerData(key, {JsonHelper::SerializeObject(value), false}, GameModeManager::CurrentGameMode());
}

template <class T>
std::optional<OrderedMap<std::string, T>> PraloPlayerManager::ReadTable(const std::string& key) {
    using Table = OrderedMap<std::string, T>;
    // Three outcomes: no text yet stores and returns an empty table, readable text returns its
    // table, and unreadable text returns none and stays as it is, for the caller to decide.
    if (!GetFromPlayerData(key, GameModeManager::CurrentGameMode()).empty()) return Read<Table>(key);
    Store(key, Table());
    return Table();
}

std::optional<std::vector<int>> PraloPlayerManager::GetMilestonesClaimedData() {
    return Read<std::vector<int>>(MilestonesClaimed);
}

void PraloPlayerManager::SetMilestonesClaimedData(const std::vector<int>& milestones) {
    Store(MilestonesClaimed, milestones);
}

double PraloPlayerManager::GetWelcombackAmountToClaim() {
    return Read<double>(WelcomebackAmount).value_or(0);
}

void PraloPlayerManager::SetWelcombackAmountToClaim(double amount) {
    Store(WelcomebackAmount, amount);
}

std::int64_t PraloPlayerManager::GetWelcombackOfflineDuration() {
    return Read<std::int64_t>(OfflineDuration).value_or(0);
}

void PraloPlayerManager::SetWelcombackOfflineDuration(std::int64_t seconds) {
    Store(OfflineDuration, seconds);
}

OrderedMap<std::string, int> PraloPlayerManager::GetPibbleProgressionTable() {
    return ReadTable<int>(PibbleLevel).value_or(OrderedMap<std::string, int>());
}

int PraloPlayerManager::GetPibbleLevel(const std::string& id) {
    if (id.empty()) return 0;
    auto table = ReadTable<int>(PibbleLevel);
    if (table && table->contains(id)) return table->at(id);

    // A table that cannot be read has lost its levels: the player at least keeps this Pibble.
    const int level = table ? 0 : 1;
    if (!table) table.emplace();
    table->emplace(id, level);
    // Replaces an unreadable table with one that holds just this id at level 1. Ids asked for
    // later find a readable table without them and are entered at 0.
    Store(PibbleLevel, *table);
    return level;
}

void PraloPlayerManager::SetPibbleLevel(const std::string& id, int level) {
    if (id.empty()) return;
    auto table = GetPibbleProgressionTable();
    table[id] = level;
    Store(PibbleLevel, table);
}

OrderedMap<std::string, bool> PraloPlayerManager::GetPibbleRevealTable() {
    return ReadTable<bool>(PibbleRevelaed).value_or(OrderedMap<std::string, bool>());
}

bool PraloPlayerManager::GetPibbleRevealValue(const std::string& id) {
    // An id that is not in the table counts as new and, unlike in GetPibbleLevel, is not entered.
    // Only an unreadable table is overwritten.
    if (const auto table = ReadTable<bool>(PibbleRevelaed)) return ValueOr(*table, id, true);
    Store(PibbleRevelaed, OrderedMap<std::string, bool>{{id, true}});
    return true;
}

void PraloPlayerManager::SetPibbleRevealValue(const std::string& id, bool isNew) {
    if (id.empty()) return;
    auto table = GetPibbleRevealTable();
    table[id] = isNew;
    Store(PibbleRevelaed, table);
}

void PraloPlayerManager::DeleteCounter(const std::string& key, const std::string& gameMode) {
    // Takes the mode from the caller, not the current one; an unknown mode or key changes nothing.
    if (PlayerInfoModel* partition = GetPlayerInfoModel(gameMode)) partition->Counters.erase(key);
}
