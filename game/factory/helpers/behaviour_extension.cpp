/*
 * Starts a routine on the calling component that waits for a time or a number of frames and then
 * runs the action.
 */
#include "game/factory/helpers/behaviour_extension.h"

namespace {
// Both parameters are taken by value, so the routine owns them after its starter has returned.
Routine AfterWait(Wait wait, std::function<void()> action) {
    co_await wait;
    if (action) action();
}

Routine AfterFrames(int frames, std::function<void()> action) {
    // One wait per frame: 2 frames suspend twice before the action runs.
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    if (action) action();
}
}  // namespace

RoutineHandle BehaviourExtension::DelayedCallInSeconds(Component* caller, std::function<void()> action,
                                                       float seconds, bool unscaled) {
    return caller->StartRoutine(
        AfterWait(unscaled ? RealSeconds(seconds) : Seconds(seconds), std::move(action)));
}

RoutineHandle BehaviourExtension::DelayedCallInFrames(Component* caller, std::function<void()> action,
                                                      int frames) {
    return caller->StartRoutine(AfterFrames(frames, std::move(action)));
}
