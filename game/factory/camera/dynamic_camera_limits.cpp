/*
 * Moves the confiner's far edge along with the belt's end, and glides the view when the new limit
 * lets it go further.
 */
#include "game/factory/camera/dynamic_camera_limits.h"

#include "engine/core/fields.h"
#include "game/factory/belt/conveyor_belt.h"

namespace {
constexpr float GlideSeconds = 0.5F;
}  // namespace

void DynamicCameraLimits::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ExtraVerticalOffset", ExtraVerticalOffset);
    fields("Confiner", Confiner);
}

void DynamicCameraLimits::OnEnable() {
    WhileEnabled(ConveyorBelt::OnLengthChanged, &DynamicCameraLimits::UpdateLimits);
}

void DynamicCameraLimits::UpdateLimits(Vec2 endCellPosition) {
    const Ref<VirtualCamera> view = Confiner->Owner().Get<VirtualCamera>();
    // Must be read before the points change, since ViewCenter answers within the current limits.
    const Vec2 before = view->ViewCenter();
    Confiner->Points.at(2).y = Confiner->Points.at(3).y = endCellPosition.y + ExtraVerticalOffset;

    // A view that the old limit held back glides to its place.
    const Vec2 after = view->ViewCenter();
    if (after.y <= before.y) return;
    // Puts the view back where it was last seen, so that the glide starts there and not from a
    // position beyond the old limit.
    view->GetTransform().SetPosition(before);
    glide_ = Tween::Move(view, after, GlideSeconds).Eased(Ease::InOutSine);
}
