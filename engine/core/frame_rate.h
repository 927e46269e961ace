// How often the host draws.
#pragma once

#include "engine/core/run_state.h"

namespace Engine {

struct FrameRate {
    /// Frames a second, for measuring. With 0 or less the host keeps its own pace.
    int Forced = 0;

    static FrameRate& Current() { return RunState<FrameRate>(); }
};

}  // namespace Engine
