// The player's start-up and save, as the game runs them, for the targets that fuzz what it loads.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "fuzz_run.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/player/player_manager.h"

/// Loads the player in a new run on `files`, saves it, and returns its partitions as they were loaded.
inline std::string LoadAndSavePlayer(const std::shared_ptr<Platform::MemoryFileSystem>& files) {
    FuzzRun run(files);
    Engine::GameObject& managers = Engine::GameObject::Create("Managers");
    managers.Add<TalwickSdk::SdkManager>();
    auto& player = managers.Add<TalwickSdk::PlayerManager>();
    player.LoadLocalPlayer();
    std::string loaded = TalwickSdk::JsonHelper::SerializeObject(player.Player.PlayerInfoModels);
    Expect(player.SaveLocalFile());
    player.InitializePlayerInfo();
    return loaded;
}
