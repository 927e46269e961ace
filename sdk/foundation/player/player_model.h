// The player's record. The local save, the progress files and the cloud document all hold these fields.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

/// One owned item, or a stack of them.
struct PlayerItemModel {
    std::string Id;
    /// The definition's ItemName in the catalogue.
    std::string Name;
    std::string Type;
    std::string Class;
    int AmountRemaining = 0;
    OrderedMap<std::string, Json> Data;

    void Describe(Fields& fields);
    std::string ToString() const;
};

/// Entries are shared, so that a view may keep the one it shows. None is null.
using PlayerItems = std::vector<std::shared_ptr<PlayerItemModel>>;

/// What the player has in one game mode.
struct PlayerInfoModel {
    OrderedMap<std::string, std::string> Data;
    OrderedMap<std::string, int> Currencies;
    OrderedMap<std::string, int> Counters;
    OrderedMap<std::string, bool> Flags;
    OrderedMap<std::string, std::int64_t> Timers;
    PlayerItems Items;

    void Describe(Fields& fields);
};

/// By "MainGame", or by the id of a limited-time event.
using PlayerPartitions = std::map<std::string, PlayerInfoModel>;

struct PlayerModel {
    static constexpr std::int64_t NeverSaved = std::numeric_limits<std::int64_t>::min();

    std::string PlayerId;
    /// The server time of the last change.
    std::int64_t LastSave = 0;
    PlayerPartitions PlayerInfoModels;

    void Describe(Fields& fields);

    /// A record with nothing but an empty main game.
    static PlayerModel Fresh(std::string playerId = {}, std::int64_t lastSave = NeverSaved);
};

/// One write to the keyed texts.
struct DataUpdateModel {
    std::string Value;
    /// Add Value to the stored number instead of replacing it.
    bool IsUpdate = false;

    DataUpdateModel() = default;
    DataUpdateModel(std::string value, bool isUpdate);
    DataUpdateModel(int value, bool isUpdate);
    DataUpdateModel(std::int64_t value, bool isUpdate);
    DataUpdateModel(double value, bool isUpdate);

    std::string ToString() const;
};

using DataUpdates = OrderedMap<std::string, DataUpdateModel>;

}  // namespace TalwickSdk
