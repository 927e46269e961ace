// The "Rect" of an object in a scene file.
#pragma once

#include <optional>

#include "engine/core/described.h"
#include "engine/core/math.h"

namespace Engine {

class RectTransform;

struct RectLayout {
    struct Anchors {
        Vec2 Min;
        Vec2 Max;
    };

    std::optional<Anchors> Anchor;
    std::optional<Vec2> Pivot;
    Vec2 Position;
    std::optional<Vec2> Size;
    Margins Margin;

    void Describe(Fields& fields);
    void ApplyTo(RectTransform& rect) const;
};

}  // namespace Engine
