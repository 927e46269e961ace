/*
 * Runs PlayerManager's load calls as start-up steps; the local and item steps finish within
 * StartLoading, the server step only when its callback comes.
 */
#include "sdk/foundation/player/player_loaders.h"

#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {

void LocalPlayerLoader::StartLoading() {
    PlayerManager::Instance()->LoadLocalPlayer();
    FinishedLoading(true);
}

void ServerPlayerLoader::StartLoading() {
    LogHelper::LogSdk("Loading Server Player Data", LogHelper::DEPENDENCY_MANAGER_TAG);
    PlayerManager::Instance()->LoadServerPlayer(
        Guarded([this](bool success) { CompletePlayerInitialization(success); }));
}

void ServerPlayerLoader::CompletePlayerInitialization(bool success) {
    // Runs after a failed load too, so the player still gets defaults before the step is reported
    // finished.
    PlayerManager::Instance()->InitializePlayerInfo();
    FinishedLoading(success);
}

void PlayerItemsLoader::StartLoading() {
    PlayerManager::Instance()->LoadPlayerItemsModifiers();
    FinishedLoading(true);
}

}  // namespace TalwickSdk
