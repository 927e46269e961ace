// The steps of a scripted scene in the house, as the title data lists them. "$type" picks the kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/described.h"
#include "game/meta/narrator/narrator_config.h"

/// Each is also the key of its sprite.
enum class Emote {
    SMILE_1,
    SMILE_2,
    SMILE_3,
    SMILE_4,
    WOOZY,
    SAD,
    EXPRESSIONLESS,
    STAR_EYES,
    LOL,
    SWEAT,
    THINK,
    PARTY,
    NEUTRAL,
    HUSHED,
    HEART_EYES,
    SUNGLASSES,
    UNAMUSED,
    TOOL,
    FIND,
    BOOK
};

class MetaAnimationSequenceSegmentModel : public Described {
public:
    void Describe(Fields& fields) override = 0;
};

/// A character shows how it feels.
class MetaAnimationSequenceSegmentCharacterModel : public MetaAnimationSequenceSegmentModel {
public:
    std::string Character;
    ::Emote Emote = ::Emote::SMILE_1;
    /// May be empty.
    std::string Animation;

    void Describe(Fields& fields) override;
};

/// A line of the narrator. Lines that follow each other are one conversation.
class MetaAnimationSequenceSegmentDialogModel : public MetaAnimationSequenceSegmentModel {
public:
    std::string Narrator;
    std::string Animation;
    /// A localization key, or empty.
    std::string Loc;
    NarratorAction Action = NarratorAction::NONE;
    bool DontRequireTap = false;

    void Describe(Fields& fields) override;
};

/// A group of decorations is revealed.
class MetaAnimationSequenceSegmentSceneModel : public MetaAnimationSequenceSegmentModel {
public:
    std::string Id;

    void Describe(Fields& fields) override;
};

/// An entry may be null.
using MetaSequence = std::vector<std::shared_ptr<MetaAnimationSequenceSegmentModel>>;
