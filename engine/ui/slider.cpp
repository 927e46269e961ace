/*
 * Clamps a value and lays the fill out for it; a tween sends each of its steps through the same
 * setter.
 */
#include "engine/ui/slider.h"

#include "engine/core/fields.h"
#include "engine/ui/layout_source.h"

namespace Engine {

void Slider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Value", value_);
    fields("Fill", Fill);
    fields("Vertical", Vertical);
    fields("MinLength", MinLength);
    fields.Operation("SetValue", this, &Slider::SetValue);
}

void Slider::SetValue(float value) {
    value_ = Clamp01(value);
    if (!Fill) return;

    const Axis axis = Vertical ? AxisY : AxisX;
    Vec2 reach{1, 1};
    reach[axis] = value_;
    Vec2 extra;
    // Shrinks as the value grows, so that the fill ends flush at 1: a MinLength of 20 adds 10 at
    // 0.5 and nothing at 1.
    extra[axis] = value_ > 0 ? MinLength * (1 - value_) : 0;
    Fill->SetAnchors({}, reach);
    Fill->SetOffsets({}, extra);
}

Tween Slider::TweenValue(float value, float seconds) {
    return Tween::To(
        this, [this] { return value_; }, [this](float v) { SetValue(v); }, Clamp01(value), seconds);
}

}  // namespace Engine
