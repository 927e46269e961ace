/*
 * Puts a run together and keeps its storage up to date. The constructor starts from the engine's
 * runtime, then registers types, applies settings, installs the platform services and loads the
 * first scene, each step resting on earlier ones. After that the host drives the frame, pause,
 * resume and quit calls, which go to the runtime first; preferences are saved in the background
 * during play and directly on pause and quit.
 */
#include "app/application.h"

#include <stdexcept>

#include <fmt/format.h>

#include "analytics/glue/types.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "game/types.h"
#include "platform/cloud/rest_client.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/http/curl_client.h"
#include "platform/notifications/desktop_notification_centre.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file.h"
#include "platform/storage/storage.h"
#include "platform/store/sandbox_store.h"

namespace App {
namespace {

constexpr double SecondsBetweenPreferenceSaves = 2;
constexpr double LongestQuitSeconds = 3;

void ApplySettings(const Engine::ContentFile& file) {
    try {
        Platform::Settings::Apply(file.ReadText());
    } catch (const Engine::JsonError& error) {
        // The JSON error alone does not say which file is at fault, and several are read.
        throw std::runtime_error(fmt::format("{}: {}", file.Name, error.what()));
    }
}

void LoadSettings(const Options& options) {
    Platform::Settings::SetEnvironment(options.Environment);
    // With "dev" the order is common.json from each root, dev.json from each root, then the user's
    // own file, which has to come last to override the others.
    for (const std::string& layer : {std::string("common"), options.Environment}) {
        for (const auto& file : Engine::Assets::FindInEachRoot("settings/" + layer + ".json")) {
            ApplySettings(file);
        }
    }
    if (!options.SettingsFile.empty()) ApplySettings({options.SettingsFile, options.SettingsFile});
}

void InstallServices(const Launch& launch) {
    Platform::Storage::Mount(launch.Files);
    Platform::Device::Install(launch.Device);
    Platform::Http::Install(Platform::MakeCurlClient());
    // Relies on LoadSettings having set the environment. With "prod" no store is installed here.
    if (const std::string& environment = Platform::Settings::Environment();
        environment == "dev" || environment == "staging") {
        Platform::Store::Install(std::make_shared<Platform::SandboxStore>());
    }
    Platform::Cloud::Install(Platform::MakeRestCloudClient());
    if (launch.Speakers) Engine::AudioOutput::OpenSpeakers();
    if (launch.DesktopNotifications) {
        Platform::Notifications::Install(
            std::make_shared<Platform::DesktopNotificationCentre>(Platform::Device::ProductName()));
    }
}

void LoadFirstScene(std::string name) {
    if (name.empty()) name = "boot";
    // Asked separately so that a mistyped name and a broken scene give different messages.
    if (!Engine::Scenes::Exists(name)) throw std::runtime_error("the content has no scene '" + name + "'");
    if (!Engine::Scenes::LoadNow(name)) throw std::runtime_error("the scene '" + name + "' is faulty");
}

}  // namespace

std::filesystem::path InstalledContent() {
    // On Linux this link leads to the running program itself, so the content is found from any
    // working directory: /opt/game/pralo gives /opt/game/content.
    auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    if (!std::filesystem::is_directory(content)) {
        throw std::runtime_error("the game's content is missing from " + content.string());
    }
    return content;
}

Application::Application(const Options& options, const Launch& launch) : runtime_(launch.Runtime) {
    RegisterGameTypes();
    RegisterAnalyticsTypes();
    LoadSettings(options);
    InstallServices(launch);
    Engine::Screen::SetSize(launch.ScreenSize);
    Engine::Screen::SetUnsafeMargins(launch.UnsafeMargins);
    LoadFirstScene(launch.Scene);
}

void Application::Frame(double realSeconds) {
    runtime_.Frame(realSeconds);
    secondsUnsaved_ += realSeconds;
    if (secondsUnsaved_ >= SecondsBetweenPreferenceSaves) {
        // Starts again from zero instead of subtracting, so one frame of 7 seconds causes one save
        // and not three.
        secondsUnsaved_ = 0;
        Platform::Preferences::SaveInBackground();
    }
}

void Application::Pause() {
    // The runtime goes first, so that preferences changed while it pauses are part of the save.
    runtime_.Pause();
    Platform::Preferences::Save();
    // The process may end while paused.
    Platform::SaveFile::FinishWrites();
}

void Application::Resume(double secondsAway) {
    runtime_.Resume(secondsAway);
}

void Application::Quit() {
    runtime_.Quit();
    Platform::Preferences::Save();
    Platform::SaveFile::FinishWrites();
    // Comes after the local saves, so that a slow network cannot hold them up.
    Platform::Http::FinishHeldRequests(LongestQuitSeconds);
}

}  // namespace App
