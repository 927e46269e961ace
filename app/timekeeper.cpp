#include "app/timekeeper.h"

#include "app/application.h"
#include "engine/core/clock.h"

namespace App {
namespace {

// The two clocks are not read at the same instant, so they always differ a little.
constexpr double ShortestSleep = 1;

}  // namespace

void Timekeeper::Advance(const Platform::ClockReading& now, bool hidden) {
    const double elapsed = now.Total - last_.Total;
    const bool slept = elapsed - (now.Awake - last_.Awake) >= ShortestSleep;
    if ((hidden || slept) && !application_.IsPaused()) application_.Pause();
    if (hidden) return;

    // Both calls below add `elapsed`, and the player may have set the clock meanwhile.
    Engine::Time::SetUtc(now.Utc - elapsed);
    last_ = now;
    if (application_.IsPaused()) {
        application_.Resume(elapsed);
    } else {
        application_.Frame(elapsed);
    }
}

}  // namespace App
