// What images and texts have in common: they fill their object's rectangle, and let touches through unless
// told otherwise. Disabling one stops its drawing and its hits, and leaves its children alone.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_source.h"

namespace Engine {

class Graphic : public Drawable, public IRaycastTarget, public ILayoutSource {
public:
    bool RaycastTarget = false;

    void Describe(Fields& fields) override;
    bool IsRaycastTarget() const override { return RaycastTarget; }
};

/// In screen pixels, the rectangles of the graphics at and under `object` that are drawn: in the hierarchy,
/// enabled and not faded out. None while `object` is inactive.
std::vector<Rect> ShownRects(const GameObject& object);
/// All of them in one rectangle, or none.
std::optional<Rect> ShownBounds(const GameObject& object);

}  // namespace Engine
