// One group of a house's decorations: what a renovation takes away, and what it brings. It is part of the
// MetaScene, whose objects the sprites are. Any sprite may be missing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class SpriteRenderer;
}

struct RevealMetaAssetsModel {
    static constexpr float ToWhiteDuration = 0.45F;
    static constexpr float FadeoutDuration = 0.7F;

    std::string Id;
    /// These shrink away under a white flash.
    std::vector<Ref<SpriteRenderer>> UnrevealedAssets;
    /// These are authored clear, and pop in as white shapes that take on their colours.
    std::vector<Ref<SpriteRenderer>> RevealedAssets;
    std::vector<Ref<SpriteRenderer>> OtherFadeOutElements;

    void Describe(Fields& fields);

    /// Once, before any reveal: gives the sprites that flash a white copy as their first child.
    void CreateWhiteCopies() const;
    void RevealInstantly() const;
    /// Starts the tweens, and answers how many seconds the longest takes.
    float Reveal() const;
};
