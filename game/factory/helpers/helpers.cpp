/*
 * Gathers stateless helpers for colours, tagged text, progress sliders, scales and logging. Most
 * of them take a pointer that may be null and answer with a fallback, a false or a log line. The
 * logging trio writes through LogHelper first and then hands the same message to the error report.
 */
#include "game/factory/helpers/helpers.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "sdk/foundation/helpers/error_report_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {
// A string that can't be parsed becomes opaque magenta, which stands out on screen.
Color ParseOrMagenta(std::string_view html) {
    return Color::Parse(html).value_or(Color{1, 0, 1, 1});
}

int Byte(float channel) {
    return static_cast<int>(std::lround(Clamp01(channel) * 255));
}

// The kind appears just in the fallback line; the breadcrumb carries the bare message.
void AddBreadcrumb(ErrorReportManager* manager, const std::string& message, std::string_view kind) {
    if (manager != nullptr) return manager->Log(message);
    // LogHelper writes no error line without a manager.
    Log::Error("Unable to log {}. Null Error report manager instance.", kind);
}
}  // namespace

Color ColorHelper::GetCommon() {
    return ParseOrMagenta("#117000");
}

Color ColorHelper::GetRare() {
    return ParseOrMagenta("#2671BC");
}

Color ColorHelper::GetEpic() {
    return ParseOrMagenta("#A90DBF");
}

Color ColorHelper::GetLegendary() {
    return ParseOrMagenta("#FF630F");
}

std::string StringExtension::Color(std::string_view text, std::string_view hex) {
    return fmt::format("<color=#{}>{}</color>", hex, text);
}

// Each channel is padded to two digits, so red 1, green 0.5 and blue 0 become "FF8000". The string
// then selects the other overload.
std::string StringExtension::Color(std::string_view text, Engine::Color color) {
    return Color(text, fmt::format("{:02X}{:02X}{:02X}", Byte(color.R), Byte(color.G), Byte(color.B)));
}

void ProgressBarExtension::UpdateValues(ProgressBar* bar, double current, double total, bool animate,
                                        bool independentTimeScale, float delay,
                                        std::function<void(float)> onUpdate) {
    if (bar == nullptr || !bar->BarFill) return;
    Slider* slider = bar->BarFill;
    // The callback gets the slider's value as read back after the change, not the target share. It
    // has been moved in here, so both branches must report through this lambda.
    const auto report = [slider, onUpdate = std::move(onUpdate)] {
        if (onUpdate) onUpdate(slider->Value());
    };
    // The division is done in double and clamped after: 30 of 120 gives 0.25, and 150 of 120 gives
    // 1.
    const float share = Clamp01(static_cast<float>(current / total));
    // Without this, a tween from an earlier call would go on moving the slider, even after a value
    // set directly.
    Tween::KillAll(slider);
    if (animate) {
        slider->TweenValue(share, bar->AnimationSpeed)
            .Delay(delay)
            .Unscaled(independentTimeScale)
            .OnUpdate(slider, report);
    } else {
        slider->SetValue(share);
        report();
    }
}

bool TransformExtension::SetScaleToOne(Transform* transform, bool debugWarning) {
    if (transform == nullptr && debugWarning) {
        LogHelper::LogWarning("Unable to set transform scale to 1. Null image instance");
    }
    // The warning flag is not passed on, so a null transform is logged once, and the result is
    // false.
    return SetScaleTo(transform, {1, 1});
}

bool TransformExtension::SetScaleTo(Transform* transform, Vec2 scale, bool debugWarning) {
    if (transform != nullptr) {
        transform->SetLocalScale(scale);
    } else if (debugWarning) {
        LogHelper::LogWarning(
            fmt::format("Unable to set transform scale to ({}, {}). Null image instance", scale.x, scale.y));
    }
    return transform != nullptr;
}

void ErrorReportManagerExtension::Log(ErrorReportManager* manager, const std::string& message) {
    // This comes before the breadcrumb, so the call is made with or without a manager.
    LogHelper::Log(message);
    AddBreadcrumb(manager, message, "msg");
}

void ErrorReportManagerExtension::LogWarning(ErrorReportManager* manager, const std::string& message) {
    LogHelper::LogWarning(message);
    AddBreadcrumb(manager, message, "warning msg");
}

void ErrorReportManagerExtension::LogError(ErrorReportManager* manager, const std::string& message) {
    LogHelper::LogError(message);
    AddBreadcrumb(manager, message, "error msg");
}
