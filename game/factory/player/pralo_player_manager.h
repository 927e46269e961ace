// The game's player manager, which stays for the run. It owns the format of the game's own keys in the
// player's data; each lives in the partition of the current game mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "sdk/foundation/player/player_manager.h"

class PraloPlayerManager : public PlayerManager {
public:
    static constexpr const char* MilestonesClaimed = "MilestonesClaimed";
    static constexpr const char* WelcomebackAmount = "WelcomebackAmount";
    static constexpr const char* OfflineDuration = "OfflineDuration";
    static constexpr const char* PibbleLevel = "PibbleLevel";
    static constexpr const char* PibbleRevelaed = "PibbleRevealed";

    static Ref<PraloPlayerManager> Instance() { return InstanceAs<PraloPlayerManager>(); }

    /// The indexes of the level's milestones that have been claimed.
    std::optional<std::vector<int>> GetMilestonesClaimedData();
    void SetMilestonesClaimedData(const std::vector<int>& milestones);

    /// What the time away has earned and the player has not claimed, and the seconds it covers.
    double GetWelcombackAmountToClaim();
    void SetWelcombackAmountToClaim(double amount);
    std::int64_t GetWelcombackOfflineDuration();
    void SetWelcombackOfflineDuration(std::int64_t seconds);

    OrderedMap<std::string, int> GetPibbleProgressionTable();
    /// 0 for a Pibble that is locked. Asking enters the id in the table.
    int GetPibbleLevel(const std::string& id);
    void SetPibbleLevel(const std::string& id, int level);

    OrderedMap<std::string, bool> GetPibbleRevealTable();
    /// Whether the Pibble is still new to the player.
    bool GetPibbleRevealValue(const std::string& id);
    void SetPibbleRevealValue(const std::string& id, bool isNew);

    void DeleteCounter(const std::string& key, const std::string& gameMode);

private:
    /// None when the key is missing, empty or unreadable.
    template <class T>
    std::optional<T> Read(const std::string& key);
    template <class T>
    void Store(const std::string& key, const T& value);
    /// A missing table is stored empty; none when the stored one is unreadable.
    template <class T>
    std::optional<OrderedMap<std::string, T>> ReadTable(const std::string& key);
};
