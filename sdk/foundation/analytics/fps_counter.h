// Measures the frame rate and the process's memory for the health reports, for as long as it is enabled.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class FpsCounter : public Component {
public:
    /// Over the one-second samples so far; 0 before the first.
    int LastAverageFps() const;
    int LastMinimumFps() const { return minimum_; }
    int LastMaximumFps() const { return maximum_; }

    /// In bytes.
    std::int64_t LastAllocatedMemory() const;
    std::int64_t LastTotalMemory() const;

protected:
    void OnUpdate() override;

private:
    double sampleSeconds_ = 0;
    int sampleFrames_ = 0;
    std::int64_t samples_ = 0;
    std::int64_t sum_ = 0;
    int minimum_ = 0;
    int maximum_ = 0;
};

}  // namespace TalwickSdk
