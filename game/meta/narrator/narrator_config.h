// One line of a conversation.
#pragma once

#include <string>

#include "engine/core/described.h"
#include "game/prelude.h"

enum class NarratorAction { NONE, ENTER, EXIT };

struct NarratorConfig {
    /// The id of a bubble of the NarratorDialog.
    std::string NarratorName;
    std::string AnimationName;
    /// Empty leaves the bubble empty.
    std::string LocalizationKey;
    NarratorAction Action = NarratorAction::NONE;
    /// The line follows the one before it without a tap.
    bool DontRequireTap = false;

    void Describe(Fields& fields);
};
