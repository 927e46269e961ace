/*
 * Counts frames in unscaled time and, once a second has gathered, folds their rate into the
 * running figures; memory is measured anew on each call.
 */
#include "sdk/foundation/analytics/fps_counter.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "platform/device/memory.h"

namespace TalwickSdk {

int FpsCounter::LastAverageFps() const {
    return samples_ == 0 ? 0 : static_cast<int>(sum_ / samples_);
}

std::int64_t FpsCounter::LastAllocatedMemory() const {
    return Platform::MemoryUse::Measure().Allocated;
}

std::int64_t FpsCounter::LastTotalMemory() const {
    return Platform::MemoryUse::Measure().Total;
}

void FpsCounter::OnUpdate() {
    sampleSeconds_ += Time::UnscaledDelta();
    ++sampleFrames_;
    if (sampleSeconds_ < 1) return;

    // Divides by the time really gathered, as a sample overshoots the second: 60 frames in 1.02
    // seconds give 59.
    const int fps = Truncate(std::round(sampleFrames_ / sampleSeconds_));
    // The first sample replaces the initial 0, which would otherwise stay the minimum for good.
    minimum_ = samples_ == 0 ? fps : std::min(minimum_, fps);
    maximum_ = std::max(maximum_, fps);
    sum_ += fps;
    ++samples_;
    sampleSeconds_ = 0;
    sampleFrames_ = 0;
}

}  // namespace TalwickSdk
