/*
 * Names the fields of the character, dialog and scene steps for whoever walks them, so a new field
 * must be added here as well as in its class.
 */
#include "game/meta/renovation/sequence_segments.h"

#include "engine/core/fields.h"

void MetaAnimationSequenceSegmentCharacterModel::Describe(Fields& fields) {
    fields("Character", Character);
    fields("Emote", Emote);
    fields("Animation", Animation);
}

void MetaAnimationSequenceSegmentDialogModel::Describe(Fields& fields) {
    fields("Narrator", Narrator);
    fields("Animation", Animation);
    fields("Loc", Loc);
    fields("Action", Action);
    fields("DontRequireTap", DontRequireTap);
}

void MetaAnimationSequenceSegmentSceneModel::Describe(Fields& fields) {
    fields("Id", Id);
}
