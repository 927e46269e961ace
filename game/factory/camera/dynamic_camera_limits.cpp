#include "game/factory/camera/dynamic_camera_limits.h"

#include "engine/core/fields.h"
#include "game/factory/belt/conveyor_belt.h"

void DynamicCameraLimits::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ExtraVerticalOffset", ExtraVerticalOffset);
    fields("Confiner", Confiner);
}

void DynamicCameraLimits::OnEnable() {
    WhileEnabled(ConveyorBelt::OnLengthChanged, &DynamicCameraLimits::UpdateLimits);
}

void DynamicCameraLimits::UpdateLimits(Vec2 endCellPosition) const {
    Confiner->Points.at(2).y = Confiner->Points.at(3).y = endCellPosition.y + ExtraVerticalOffset;
}
