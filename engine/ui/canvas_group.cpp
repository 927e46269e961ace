/*
 * Folds a group's fade and touch blocking, or a mask's rectangle, into the state passed down the
 * tree.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/fields.h"
#include "engine/scene/transform.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Alpha", alpha_);
    fields("Interactable", Interactable);
    fields("BlocksRaycasts", BlocksRaycasts);
}

void CanvasGroup::Modify(CanvasState& state) const {
    // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
    state.Alpha *= alpha_;
    state.TakesHits = state.TakesHits && BlocksRaycasts;
}

void RectMask::Modify(CanvasState& state) const {
    // Nested masks leave just their overlap.
    if (const RectTransform* rect = GetRect()) state.Clip = state.Clip.Intersection(rect->WorldBounds());
}

}  // namespace Engine
