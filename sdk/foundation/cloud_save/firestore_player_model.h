// The player's document in the cloud: the record's own fields, and two orders that only the server gives.
#pragma once

#include <optional>

#include "sdk/foundation/player/player_model.h"

namespace TalwickSdk {

struct FirestorePlayerModel : PlayerModel {
    /// The document wins, however old it is.
    bool ForceUpdate = false;
    /// The player starts again.
    bool ForceReset = false;

    void Describe(Fields& fields);

    bool IsForced() const { return ForceUpdate || ForceReset; }
};

namespace FirestoreHelper {

/// With both orders false.
Json ToFirestore(const PlayerModel& model);
/// None for a document that holds no player. One that orders a reset gives the reset record.
std::optional<FirestorePlayerModel> FromFirestore(const Json& document);

}  // namespace FirestoreHelper
}  // namespace TalwickSdk
