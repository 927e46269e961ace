#include "game/meta/renovation/meta_models.h"

#include "engine/core/fields.h"
#include "sdk/economy/transactions/transactions.h"

void MetaLevelModel::Describe(Fields& fields) {
    fields("Level", Level);
    fields("Tasks", Tasks);
    fields("Reward", Reward);
}

void MetaCharacterPosition::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Position", Position);
}

void MetaTaskModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Type", Type);
    fields("Requirements", Requirements);
    fields("Cost", Cost);
    fields("Reward", Reward);
    fields("CharacterPositions", CharacterPositions);
}
