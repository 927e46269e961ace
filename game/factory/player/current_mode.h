// The player's counters, flags and texts in whichever game mode is being played.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/foundation/player/player_manager.h"

namespace CurrentMode {

// The mode is looked up at each call, so the same key can give another value once the mode
// changes.
inline int GetCounter(const std::string& key, int defaultValue = 0) {
    return PlayerManager::Instance()->GetCounter(key, GameModeManager::CurrentGameMode(), defaultValue);
}

inline void SetCounter(const std::string& key, int value) {
    PlayerManager::Instance()->SetCounter(key, value, GameModeManager::CurrentGameMode(), false);
}

// Uses the same call as SetCounter, but the true at the end makes the value an amount to add,
// where false replaces the counter. A counter at 4 becomes 5, and there is no need to read it
// first.
inline void IncrementCounter(const std::string& key) {
    PlayerManager::Instance()->SetCounter(key, 1, GameModeManager::CurrentGameMode(), true);
}

inline bool GetFlag(const std::string& key) {
    return PlayerManager::Instance()->GetFlag(key, GameModeManager::CurrentGameMode());
}

inline void SetFlag(const std::string& key, bool value) {
    PlayerManager::Instance()->SetFlag(key, value, GameModeManager::CurrentGameMode());
}

inline void SetText(const std::string& key, std::string text) {
    PlayerManager::Instance()->SetPlayerData(key, {std::move(text), false},
                                             GameModeManager::CurrentGameMode());
}

}  // namespace CurrentMode
