/*
 * Names the fields under which the player's record is stored, from the record through its
 * partitions to single items, and turns new values for keyed texts into strings. Describe serves
 * reading and writing alike, so a renamed field no longer matches records already stored.
 */
#include "sdk/foundation/player/player_model.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/startup/game_mode_manager.h"

namespace TalwickSdk {

void PlayerItemModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Name", Name);
    fields("Type", Type);
    fields("Class", Class);
    fields("AmountRemaining", AmountRemaining);
    fields("Data", Data);
}

std::string PlayerItemModel::ToString() const {
    return fmt::format("ItemName: {}  Id: {}", Name, Id);
}

void PlayerInfoModel::Describe(Fields& fields) {
    fields("Data", Data);
    fields("Currencies", Currencies);
    fields("Counters", Counters);
    fields("Flags", Flags);
    fields("Timers", Timers);
    fields("Items", Items);
    // Null entries are dropped on reading because PlayerManager's item searches dereference each
    // entry unchecked.
    if (fields.IsReading()) std::erase(Items, nullptr);
}

void PlayerModel::Describe(Fields& fields) {
    fields("PlayerId", PlayerId);
    fields("LastSave", LastSave);
    fields("PlayerInfoModels", PlayerInfoModels);
}

// The main partition must be there from the start: PlayerManager only looks it up, and makes no
// event partition in a record that has none.
PlayerModel PlayerModel::Fresh(std::string playerId, std::int64_t lastSave) {
    return {std::move(playerId), lastSave, {{GameModeConstants::MAIN_GAME, PlayerInfoModel()}}};
}

DataUpdateModel::DataUpdateModel(std::string value, bool isUpdate)
    : Value(std::move(value)), IsUpdate(isUpdate) {}

DataUpdateModel::DataUpdateModel(int value, bool isUpdate)
    : DataUpdateModel(std::to_string(value), isUpdate) {}

DataUpdateModel::DataUpdateModel(std::int64_t value, bool isUpdate)
    : DataUpdateModel(std::to_string(value), isUpdate) {}

DataUpdateModel::DataUpdateModel(double value, bool isUpdate)
    : DataUpdateModel(TextFormat::Number(value), isUpdate) {}

std::string DataUpdateModel::ToString() const {
    return TextFormat::Format("{0} : {1}", Value, IsUpdate);
}

}  // namespace TalwickSdk
