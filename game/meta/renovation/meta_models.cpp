/*
 * Binds each renovation row's members to the field names it is described by, and derives from a
 * task what it costs and which decorations it stands for. Both derived values are worked out
 * afresh on each call, so they follow the row's current contents.
 */
#include "game/meta/renovation/meta_models.h"

#include "engine/core/fields.h"
#include "game/factory/extensions/model_extensions.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/transactions/transactions.h"

void MetaLevelModel::Describe(Fields& fields) {
    fields("Level", Level);
    fields("StartSequence", StartSequence);
    fields("EndSequence", EndSequence);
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
    fields("EndSequence", EndSequence);
    fields("Cost", Cost);
    fields("Reward", Reward);
    fields("CharacterPositions", CharacterPositions);
}

CurrencyCost MetaTaskModel::Price() const {
    return {Currencies::Renovation, Cost};
}

std::vector<std::string> MetaTaskModel::Decorations() const {
    std::vector<std::string> ids;
    for (const auto& segment : EndSequence.value_or(MetaSequence())) {
        // Segments of other kinds are skipped, while order and repeats are kept: a reveal of "a",
        // another kind, then a reveal of "b" give {"a", "b"}. A task without a sequence gives an
        // empty list.
        if (const auto* reveal = dynamic_cast<const MetaAnimationSequenceSegmentSceneModel*>(segment.get())) {
            ids.push_back(reveal->Id);
        }
    }
    return ids;
}
