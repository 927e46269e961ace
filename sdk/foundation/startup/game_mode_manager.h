// The mode that partitions the player's data. Every run begins in the main game.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

namespace GameModeConstants {
constexpr const char* MAIN_GAME = "MainGame";
constexpr const char* LIMITED_TIME_EVENT = "LimitedTimeEvent";
/// "The current mode", but only where an operation says so: never in PlayerManager.
constexpr const char* NONE = "None";
}  // namespace GameModeConstants

namespace GameModeManager {

/// Both with the new mode; the first is raised while the old one is still current.
inline Event<std::string> OnGameModeStartedChanging;
inline Event<std::string> OnGameModeChanged;

const std::string& CurrentGameMode();
/// The current mode in place of "None"; any other mode as it is.
std::string Resolve(const std::string& gameMode);

/// These save the player, switch (also to the mode that is current) and load the scene, if one is named.
void ChangeToLimitedTimeEvent(const std::string& sceneToLoad);
void ChangeToMainGame(const std::string& sceneToLoad);
/// To the other mode.
void ChangeGameMode(const std::string& sceneToLoad);

/// Back to the main game as it was last saved.
void HotReload(const std::string& sceneToLoad);

}  // namespace GameModeManager
}  // namespace TalwickSdk
