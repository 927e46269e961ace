/*
 * Counts frames and elapsed time unless the mode is Off, and about every half second turns them
 * into a frame rate and rewrites the label.
 */
#include "sdk/presentation/console/performance_overlay.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "platform/device/device.h"
#include "sdk/foundation/analytics/fps_counter.h"

namespace TalwickSdk {

void PerformanceOverlay::Describe(Fields& fields) {
    fields("Label", Label);
}

void PerformanceOverlay::OnUpdate() {
    constexpr double SampleLength = 0.5;
    Label->SetEnabled(Mode == OperationMode::Normal);
    if (Mode == OperationMode::Off) return;

    ++sampleFrames_;
    // Unscaled time keeps the rate true while the game's time is slowed or stopped.
    sampleSeconds_ += Time::UnscaledDelta();
    if (sampleSeconds_ < SampleLength) return;
    // Both counters restart here: 30 frames in 0.5 seconds give 60.
    framesPerSecond_ = std::exchange(sampleFrames_, 0) / std::exchange(sampleSeconds_, 0);
    Label->SetText(Report());
}

std::string PerformanceOverlay::Report() const {
    std::string report = fmt::format("{:.0f} FPS", framesPerSecond_);
    // Where the allocator cannot be asked, as under a memory checker, there is no line at all.
    const auto* counter = ShowMemory ? Scenes::FindFirst<FpsCounter>() : nullptr;
    if (counter != nullptr && counter->LastTotalMemory() > 0) {
        // Shifting by 20 bits divides by 1,048,576, so 536,870,912 bytes are written as 512 MB.
        report += fmt::format("\n{} of {} MB", counter->LastAllocatedMemory() >> 20,
                              counter->LastTotalMemory() >> 20);
    }
    if (ShowDevice) {
        report += fmt::format("\n{}, {} x {}", Platform::Device::PlatformName(), Screen::Size().x,
                              Screen::Size().y);
    }
    return report;
}

}  // namespace TalwickSdk
