/*
 * Drives one run of the engine from the outside. The constructor sets up content, random seed and
 * clock, Frame carries each step of a frame in a fixed order, and the destructor empties the scene
 * before it ends the run. Pause, focus and quit are passed on only when the state really changes,
 * so repeated calls from the host do nothing.
 */
#include "engine/scene/runtime.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace Engine {

Runtime::Runtime(RuntimeOptions options) {
    Assets::SetRoots(std::move(options.ContentRoots));
    Random::Seed(options.Seed);
    Time::SetUtc(options.Utc);
}

Runtime::~Runtime() {
    World& world = World::Current();
    Routines::StopAll();
    // A destroy hook may leave new objects behind.
    while (world.Root().ChildCount() > 0) world.Clear(/*keptToo=*/true);
    // Hooks that ran during the clearing may have started routines of their own.
    Routines::StopAll();
    world.EndFrame();
    Detail::EndRun();
}

void Runtime::Frame(double realSeconds) {
    World& world = World::Current();
    Time::BeginFrame(realSeconds);
    Dispatcher().RunPosted();
    // The name is taken out before loading, so a scene requested by a hook during the load stays
    // pending for the next frame.
    if (!world.PendingScene.empty()) Scenes::LoadNow(std::exchange(world.PendingScene, {}));
    Input::BeginFrame();
    world.StartNewcomers();
    world.Update();
    Routines::ResumeDue();
    Tween::AdvanceAll();
    world.LateUpdate();
    Routines::ResumeAtEndOfFrame();
    OnFrameEnd.Raise();
    world.StartNewcomers();
    world.EndFrame();
}

void Runtime::Run(double seconds, double frameSeconds) {
    // Rounds to the nearest count: 0.11 seconds at 1/60 is 6.6 and runs 7 frames.
    for (auto frames = std::llround(seconds / frameSeconds); frames > 0; --frames) Frame(frameSeconds);
}

void Runtime::Pause() {
    if (std::exchange(paused_, true)) return;
    World::Current().NotifyPause(true);
    OnPause.Raise(true);
}

void Runtime::Resume(double secondsAway) {
    if (!std::exchange(paused_, false)) return;
    Time::Skip(secondsAway);
    World::Current().NotifyPause(false);
    OnPause.Raise(false);
}

void Runtime::SetFocus(bool focused) {
    if (std::exchange(focused_, focused) != focused) World::Current().NotifyFocus(focused);
}

void Runtime::Quit() {
    if (std::exchange(quit_, true)) return;
    World::Current().NotifyQuit();
    OnQuit.Raise();
}

}  // namespace Engine
