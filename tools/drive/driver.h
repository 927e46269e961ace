// Plays the real game without a window, on a stepped clock, through the same input queue as the mouse and
// the keys. It owns the Application, so there is no other Runtime while a Driver lives. Points are pixels of
// the screenshot, from its top left. Whatever cannot be done throws DriveError.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "engine/input/input.h"
#include "tools/drive/sight.h"

namespace Engine {
class Display;
}

namespace Platform {
class SimulatedDevice;
}

namespace Drive {

class SeverableFiles;

struct DriverOptions {
    /// Without a data folder the saves are in memory, and last as long as the Driver.
    App::Options Game;
    /// Later roots lie over earlier ones.
    std::vector<std::filesystem::path> ContentRoots;
    /// Empty for the game's own first scene.
    std::string Scene;
    Vec2 Size{540, 960};
    std::uint64_t Seed = 1;
    /// By default the clock goes on from where the last Driver on the data folder left it.
    std::optional<double> Utc;
    std::string Locale = "en_US";
    /// Called after each frame with the seconds that it took, to draw or measure it.
    std::function<void(double)> AfterFrame;
};

class Driver : private Engine::Object {
public:
    /// Starts the game and runs its first frame.
    explicit Driver(DriverOptions options);
    /// A game that is still running ends as in Kill.
    ~Driver() override;

    void Wait(double seconds);
    /// Whether `done` came true within `seconds`.
    bool WaitUntil(const std::function<bool()>& done, double seconds);
    /// Pauses, lets the time pass and resumes.
    void Away(double seconds);
    /// The window loses the focus and gets it back, without a pause.
    void Refocus();

    void Tap(Vec2 point) { Hold(point, 0); }
    /// See TapPoint for what `name` may be.
    void Tap(std::string_view name) { Tap(TapPoint(name)); }
    void Hold(Vec2 point, double seconds);
    /// The fingers go side by side, and rest at the end, so nothing is flung.
    void Drag(Vec2 from, Vec2 to, int fingers = 1);
    /// Two fingers in the middle of the screen move apart by `pixels`, or together if that is negative.
    void Pinch(float pixels);
    void Wheel(Vec2 point, float notches);
    void Press(Engine::Key key, double seconds = 0);
    void Type(std::string text);
    /// Covers the top and the bottom of the screen, in this run and the later ones.
    void Notch(float top, float bottom);

    /// The only operation that draws.
    void Shot(const std::filesystem::path& file);
    Platform::SimulatedDevice& Device() const { return *device_; }

    /// False after Quit and Kill, and once the game has quit by itself.
    bool IsRunning() const { return application_.has_value(); }
    void Quit();
    /// No quit hook runs and nothing more is written.
    void Kill();
    /// A new run on the same saves, after Quit unless the last one has ended.
    void Restart(double secondsLater = 0);

    /// Whether any line so far holds `text`.
    bool Logged(std::string_view text) const;
    /// Excuses the error lines so far that hold `text`; there must be one.
    void ExpectError(std::string_view text);
    const std::vector<std::string>& UnexpectedErrors() const { return errors_; }

private:
    struct Stroke {
        Vec2 From;
        Vec2 To;
    };

    App::Application& Running();
    void Start();
    void EndRun();
    void Frames(std::int64_t count);
    void Sweep(const std::vector<Stroke>& strokes);

    DriverOptions options_;
    Engine::Margins notch_;
    double utc_ = 0;
    std::uint64_t runs_ = 0;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    std::shared_ptr<Platform::FileSystem> saves_;
    std::shared_ptr<SeverableFiles> runFiles_;
    std::shared_ptr<Platform::SimulatedDevice> device_;
    std::unique_ptr<Engine::Display> display_;
    std::optional<App::Application> application_;
};

}  // namespace Drive
