// Shows a value from 0 to 1 by stretching a rectangle over that much of its parent. It takes no touches.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/transform.h"

namespace Engine {

class Slider final : public Component {
public:
    Ref<RectTransform> Fill;
    /// Fills upwards instead of to the right.
    bool Vertical = false;
    /// Any value above 0 is at least this long, so that round ends keep their shape.
    float MinLength = 0;

    void Describe(Fields& fields) override;

    float Value() const { return value_; }
    /// Clamps; NaN gives 0.
    void SetValue(float value);
    Tween TweenValue(float value, float seconds);

private:
    void OnEnable() override { SetValue(value_); }

    float value_ = 0;
};

}  // namespace Engine
