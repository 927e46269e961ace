/*
 * Converts the player's record to and from its cloud document, with the two order flags beside the
 * record's own fields.
 */
#include "sdk/foundation/cloud_save/firestore_player_model.h"

#include "engine/core/fields.h"
#include "sdk/foundation/startup/game_mode_manager.h"

namespace TalwickSdk {

void FirestorePlayerModel::Describe(Fields& fields) {
    PlayerModel::Describe(fields);
    fields("ForceUpdate", ForceUpdate);
    fields("ForceReset", ForceReset);
}

Json FirestoreHelper::ToFirestore(const PlayerModel& model) {
    // The record fills the base part and the flags keep their defaults, so writing this document
    // also clears an order that stood in the old one.
    return ToJson(FirestorePlayerModel{model});
}

std::optional<FirestorePlayerModel> FirestoreHelper::FromFirestore(const Json& document) {
    // Before the rest is read, since a reset is the cure for a document that cannot be.
    if (document["ForceReset"] == Json(true)) {
        return FirestorePlayerModel{PlayerModel::Fresh(document["PlayerId"].ToText(), 0), false, true};
    }
    try {
        auto model = FromJson<FirestorePlayerModel>(document);
        // A document that parses but has no main-game entry is refused like one that does not
        // parse.
        if (model.PlayerInfoModels.contains(GameModeConstants::MAIN_GAME)) return model;
        return std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace TalwickSdk
