// The saves in a data folder, read the way a person would check them: without the game, and without
// changing anything. A copy is whole when its checksum and all its entries are good.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Soak {

enum class CopyState { Absent, Whole, Damaged };

using Entries = std::map<std::string, std::string>;

CopyState StateOf(const std::filesystem::path& file);
std::optional<Entries> ReadWhole(const std::filesystem::path& file);

/// What a player has in one mode, as the player file stores it.
struct Progress {
    /// Counted from 0.
    int Level = 0;
    /// Whether the last level has been finished once.
    bool Finished = false;
    std::map<std::string, long long> Counters;
    std::map<std::string, long long> Balances;
    nlohmann::json Data;

    long long Counter(const std::string& key) const;
    long long Balance(const std::string& currency) const;
    /// A list stored as JSON text in Data, or an empty one.
    nlohmann::json List(const std::string& key) const;

    static std::optional<Progress> Of(const Entries& player, const std::string& mode = "MainGame");
};

/// The copy of "player" that a new run would load: player.sav if whole, else player.bak if whole.
std::optional<Entries> LastWholePlayer(const std::filesystem::path& folder);

/// The game's balance, read from its content, for what it allows at most.
struct Limits {
    /// For each level, how many tasks it has, and how much "renovation" they pay all together.
    std::map<int, int> Tasks;
    std::map<int, long long> Renovation;
    /// What each renovation task costs.
    std::map<int, long long> RenovationCosts;
    /// Each level's tasks that pay "renovation", the best first.
    std::map<int, std::vector<long long>> RenovationRewards;
    /// All that the shop's stock of it holds, and the level from which it is sold.
    long long RenovationInShop = 0;
    int ShopSellsRenovationFrom = 0;
    /// What the lessons grant.
    long long RenovationFromLessons = 0;

    static const Limits& OfTheGame();
};

/// Each broken rule, on a line of its own: what a grant made twice or a lost save would leave behind.
std::string BrokenRules(const Progress& progress, const Limits& limits = Limits::OfTheGame());

}  // namespace Soak
