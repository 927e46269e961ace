// The cloud's copy of the player, as the player store sees it. Callbacks may be empty.
#pragma once

#include <functional>
#include <string>

#include "sdk/foundation/player/player_model.h"

namespace TalwickSdk {

class ItemCost;

class IPlayerService {
public:
    using Callback = std::function<void(bool)>;

    virtual ~IPlayerService() = default;

    /// Fetches the server's copy, which may replace the record through PlayerManager::SetPlayerModel.
    virtual void InitializePlayer(Callback callback) = 0;
    virtual void SetPlayerData(const OrderedMap<std::string, std::string>& data, Callback callback) = 0;
    /// Also answers true when there is nothing to send, or nowhere to send it.
    virtual void SetPlayerData(const PlayerModel& model, bool withTimeout, Callback callback) = 0;
    virtual void ConsumeItems(const ItemCost& items, Callback callback) = 0;
    virtual void UpdateItemsCustomData(const PlayerItems& items, Callback callback) = 0;
    virtual void DeletePlayerData(std::function<void()> callback) = 0;
    virtual void HandleAppQuit() = 0;
};

}  // namespace TalwickSdk
