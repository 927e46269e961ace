/*
 * Keeps the current game mode for the run and switches it. The ordinary changes go through
 * ChangeTo, which saves the player, switches, tracks the change and loads the scene, while
 * HotReload loads the saved player instead and tracks nothing. Both meet in Switch, whose two
 * events bracket the write.
 */
#include "sdk/foundation/startup/game_mode_manager.h"

#include "engine/core/run_state.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"

namespace TalwickSdk::GameModeManager {

namespace {
using namespace GameModeConstants;

struct State {
    std::string CurrentGameMode = MAIN_GAME;
};

void Switch(const std::string& gameMode) {
    // Raised before the write, so that listeners still see the old mode. TasksManager stops saving
    // here, or it would store the old tasks under the new mode.
    OnGameModeStartedChanging.Raise(gameMode);
    RunState<State>().CurrentGameMode = gameMode;
    if (const auto modifiers = GameplayModifiersManager::Instance()) modifiers->RemoveAllGameplayModifiers();
    OnGameModeChanged.Raise(gameMode);
}

void LoadIfNamed(const std::string& scene) {
    if (!scene.empty()) TalwickSceneManager::LoadScene(scene);
}

void ChangeTo(const std::string& gameMode, const std::string& sceneToLoad) {
    PlayerManager::Instance()->SaveLocalFileInBackground();
    Switch(gameMode);
    if (const auto analytics = AnalyticsManager::Instance()) {
        analytics->TrackCustomEvent("GameModeChanged", {{"NewGameMode", gameMode}});
    }
    // Last, so that the new scene's steps read the new mode.
    LoadIfNamed(sceneToLoad);
}
}  // namespace

const std::string& CurrentGameMode() {
    return RunState<State>().CurrentGameMode;
}

std::string Resolve(const std::string& gameMode) {
    return gameMode == NONE ? CurrentGameMode() : gameMode;
}

void ChangeToLimitedTimeEvent(const std::string& sceneToLoad) {
    ChangeTo(LIMITED_TIME_EVENT, sceneToLoad);
}

void ChangeToMainGame(const std::string& sceneToLoad) {
    ChangeTo(MAIN_GAME, sceneToLoad);
}

void ChangeGameMode(const std::string& sceneToLoad) {
    // Any mode other than the main game leads back to it.
    ChangeTo(CurrentGameMode() == MAIN_GAME ? LIMITED_TIME_EVENT : MAIN_GAME, sceneToLoad);
}

void HotReload(const std::string& sceneToLoad) {
    PlayerManager::Instance()->LoadLocalPlayer();
    Switch(MAIN_GAME);
    LoadIfNamed(sceneToLoad);
}

}  // namespace TalwickSdk::GameModeManager
