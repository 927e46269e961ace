// One run of the game, from its first scene to its quit hooks: the engine's Runtime with the platform
// services in place. Its host, the window or pralo-drive, owns it and supplies the time and the input.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/core/math.h"
#include "engine/scene/runtime.h"

namespace Platform {
class DeviceServices;
class FileSystem;
}  // namespace Platform

namespace App {

/// What differs between the hosts.
struct Launch {
    Engine::RuntimeOptions Runtime;
    std::shared_ptr<Platform::FileSystem> Files;
    std::shared_ptr<Platform::DeviceServices> Device;
    bool Speakers = false;
    bool DesktopNotifications = false;
    Engine::Vec2 ScreenSize{540, 960};
    Engine::Margins UnsafeMargins;
    /// Empty for the game's own first scene.
    std::string Scene;
};

/// The folder "content" beside the running program. Throws when it is not there.
std::filesystem::path InstalledContent();

class Application {
public:
    /// Throws, with one line for the user, when the settings or the first scene cannot be loaded.
    Application(const Options& options, const Launch& launch);

    void Frame(double realSeconds);
    void Pause();
    void Resume(double secondsAway);
    bool IsPaused() const { return runtime_.IsPaused(); }
    void SetFocus(bool focused) { runtime_.SetFocus(focused); }
    /// Runs the quit hooks. Destroying the application without it is as good as a crash.
    void Quit();

private:
    Engine::Runtime runtime_;
    double secondsUnsaved_ = 0;
};

}  // namespace App
