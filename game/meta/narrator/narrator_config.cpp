/*
 * Registers the fields of a conversation's line, each under a string equal to its member name.
 */
#include "game/meta/narrator/narrator_config.h"

#include "engine/core/fields.h"

void NarratorConfig::Describe(Fields& fields) {
    fields("NarratorName", NarratorName);
    fields("AnimationName", AnimationName);
    fields("LocalizationKey", LocalizationKey);
    fields("Action", Action);
    fields("DontRequireTap", DontRequireTap);
}
