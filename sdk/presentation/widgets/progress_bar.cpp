/*
 * Turns two numbers into a fill between 0 and 1 and sets it at once or through a tween.
 */
#include "sdk/presentation/widgets/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace TalwickSdk {

void ProgressBar::Describe(Fields& fields) {
    fields("BarFill", BarFill);
    fields("Label", Label);
    fields("AnimationSpeed", AnimationSpeed);
}

void ProgressBar::UpdateValues(double current, double total, bool animate, bool independentTimeScale,
                               float delay) {
    if (!BarFill) return;
    const double ratio = current / total;
    // 3 of 4 gives 0.75, and 5 of 0 is infinite and clamps to 1. The NaN test comes first because
    // clamp would let NaN through.
    const float value = std::isnan(ratio) ? 0 : static_cast<float>(std::clamp(ratio, 0.0, 1.0));
    // Also needed before a direct SetValue, which a running tween would overwrite.
    filling_.Kill();
    if (animate) {
        filling_ = BarFill->TweenValue(value, AnimationSpeed).Unscaled(independentTimeScale).Delay(delay);
    } else {
        BarFill->SetValue(value);
    }
}

void ProgressBar::SetLabelValue(const std::string& value) {
    if (Label) Label->SetText(value);
}

}  // namespace TalwickSdk
