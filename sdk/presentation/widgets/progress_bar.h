// Shows current / total on a slider, with an optional text. Its owner drives it.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace TalwickSdk {

class ProgressBar : public Component {
public:
    Ref<Slider> BarFill;
    Ref<Text> Label;
    /// How long an animated change takes, in seconds.
    float AnimationSpeed = 0;

    void Describe(Fields& fields) override;

    /// Replaces a change that is still under way. 0 out of 0 is an empty bar.
    virtual void UpdateValues(double current, double total, bool animate = false,
                              bool independentTimeScale = false, float delay = 0);
    void SetLabelValue(const std::string& value);

private:
    Tween filling_;
};

}  // namespace TalwickSdk
