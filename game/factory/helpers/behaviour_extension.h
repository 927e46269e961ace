// Calls that are made later, unless the caller's object is deactivated or destroyed first.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace BehaviourExtension {

/// Never within the calling frame.
RoutineHandle DelayedCallInSeconds(Component* caller, std::function<void()> action, float seconds,
                                   bool unscaled = false);
/// With 0 frames, before it returns.
RoutineHandle DelayedCallInFrames(Component* caller, std::function<void()> action, int frames);

}  // namespace BehaviourExtension
