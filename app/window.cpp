/*
 * Runs the game in a desktop window. After the setup, one loop polls events, passes the clock
 * reading to the Timekeeper, draws and waits for the next frame. It ends when the window is
 * closed, a stop signal has set the flag or the device reports a request to quit, and each of
 * these ways leads to the application's Quit.
 */
#include "app/window.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "app/application.h"
#include "app/timekeeper.h"
#include "app/window_events.h"
#include "engine/core/frame_rate.h"
#include "engine/core/screen.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"
#include "platform/device/desktop_device.h"
#include "platform/storage/data_folder.h"

namespace App {
namespace {

// Of a type that a signal handler may write. The handler does nothing else; the loop looks at the
// flag between frames.
volatile std::sig_atomic_t stopSignalled = 0;

void CatchStopSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { stopSignalled = 1; };
    // Lets system calls that a signal interrupts carry on where possible, instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    // A closed terminal or connection must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
}

class FramePacer {
public:
    // A late frame starts the count afresh: nothing hurries to catch up.
    void WaitForNextFrame() {
        const int forced = Engine::FrameRate::Current().Forced;
        // A forced rate of 0 or less means none, which also keeps the division from meeting a
        // zero.
        const std::chrono::duration<double> period(forced > 0 ? 1.0 / forced : Engine::Runtime::FrameSeconds);
        // At a forced 50 frames a second the period is 20 ms: after a frame due at 100 the next is
        // due at 120. If it is already 135 by then, there is no sleep, and the one after is due at
        // 155.
        due_ = std::max(due_ + std::chrono::ceil<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_ = Clock::now();
};

void RunUntilClosed(Application& application, Engine::Display& display, const Platform::ClockReading& start) {
    WindowEvents events(display);
    Timekeeper timekeeper(application, start);
    FramePacer pacer;
    while (stopSignalled == 0 && !Platform::Device::QuitRequested()) {
        events.Poll();
        if (events.Closed()) return;
        Engine::Screen::SetSize(display.Size());
        application.SetFocus(events.Focused());
        // Called while minimised too, since this is how the application gets its pause.
        timekeeper.Advance(Platform::ReadSystemClock(), events.Minimised());
        if (events.Minimised()) {
            // Nothing is drawn or paced while minimised, so without this wait the loop would spin.
            WindowEvents::Wait();
        } else {
            display.Draw();
            display.Present();
            pacer.WaitForNextFrame();
        }
    }
}

}  // namespace

void PlayInWindow(const Options& options) {
    // Comes first, so that a signal during loading only sets the flag: the loop then ends before
    // its first frame, and Quit still runs.
    CatchStopSignals();
    const auto content = InstalledContent();
    const auto folder = std::make_shared<Platform::DataFolder>(
        options.DataDir.empty() ? Platform::DataFolder::DefaultPath("pralo") : options.DataDir);
    Engine::Display display({.Title = "Pralo Factory"});

    // The runtime's UTC and the Timekeeper start from this same reading, so the time spent loading
    // counts as part of the first advance.
    const Platform::ClockReading start = Platform::ReadSystemClock();
    const Launch launch{
        .Runtime = {.ContentRoots = {content}, .Seed = std::random_device()(), .Utc = start.Utc},
        .Files = folder,
        .Device = std::make_shared<Platform::DesktopDevice>(),
        .Speakers = true,
        .DesktopNotifications = true,
        .ScreenSize = display.Size(),
    };
    Application application(options, launch);
    if (const auto icon = Engine::Assets::Get<Engine::Sprite>("app_icon")) display.SetIcon(*icon);

    // Should the display fail in the middle of a game, the progress is still saved.
    try {
        RunUntilClosed(application, display, start);
    } catch (...) {
        application.Quit();
        throw;
    }
    application.Quit();
}

}  // namespace App
