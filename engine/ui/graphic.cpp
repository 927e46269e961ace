/*
 * Gathers the world rectangles of the graphics that show at and under an object, and joins them
 * into one on request.
 */
#include "engine/ui/graphic.h"

#include "engine/core/fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("RaycastTarget", RaycastTarget);
}

std::vector<Rect> ShownRects(const GameObject& object) {
    std::vector<Rect> shown;
    if (!object.ActiveInHierarchy()) return shown;
    for (const Graphic* graphic : object.GetAllInChildren<Graphic>()) {
        if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0 && graphic->GetRect() != nullptr)
            shown.push_back(graphic->GetRect()->WorldBounds());
    }
    return shown;
}

std::optional<Rect> ShownBounds(const GameObject& object) {
    // Starts as nothing, not as a zero rectangle, which would stretch the result to the origin: a
    // lone rectangle from (10, 10) to (20, 20) stays as it is.
    std::optional<Rect> all;
    for (const Rect& rect : ShownRects(object))
        all = all ? Rect{glm::min(all->Min, rect.Min), glm::max(all->Max, rect.Max)} : rect;
    return all;
}

}  // namespace Engine
