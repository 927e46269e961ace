// One run of the engine: the scene, the clocks and every RunState live until it is destroyed. There is
// one at a time. It reads no real clock and opens no window; its host (the window, pralo-drive or a
// test) tells it how much time has passed, and draws when it likes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/event.h"

namespace Engine {

struct RuntimeOptions {
    std::vector<std::filesystem::path> ContentRoots;
    std::uint64_t Seed = 1;
    /// The device's clock at the start, in Unix seconds.
    double Utc = 1'800'000'000;
};

class Runtime {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// For services that are not components. They are raised after the components' hooks.
    static inline Event<bool> OnPause;
    static inline Event<> OnQuit;
    static inline Event<> OnFrameEnd;

    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Runs the disable and destroy hooks, but not the quit hooks.
    ~Runtime();

    /// Posted work, a pending scene, input, update, routines, tweens, late update, end of frame, destruction.
    void Frame(double realSeconds = FrameSeconds);
    /// As many frames as fill `seconds`.
    void Run(double seconds, double frameSeconds = FrameSeconds);

    void Pause();
    /// The clocks jump by `secondsAway` before the hooks run.
    void Resume(double secondsAway);
    bool IsPaused() const { return paused_; }
    void SetFocus(bool focused);
    /// Runs the quit hooks, once.
    void Quit();

private:
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
};

/// Makes the engine's own components known to scene files.
void RegisterEngineTypes();

}  // namespace Engine
