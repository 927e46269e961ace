#include "platform/device/desktop_device.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"

namespace Platform {

namespace {

/// What a log line may show of an address: no query, which for support mail holds the player's id.
std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return fmt::format("was ended by signal {}", WTERMSIG(status));
    return fmt::format("ended with status {}", WEXITSTATUS(status));
}

/// On the opener's own thread. A desktop with no mail program or browser has the opener fail at once; the
/// log says why, and `done` hears of it on the main thread. `done` is handed back there to be called and
/// dropped, and is only dropped here when the run has ended.
void ReapWhenEnded(pid_t opener, const std::string& address, const Engine::Dispatcher& mainThread,
                   UrlOpened done) {
    int status = 0;
    bool reaped = true;
    while (reaped && waitpid(opener, &status, 0) < 0) reaped = errno == EINTR;
    // Unless reaped here, what became of it is not known, and nothing says that it failed.
    const bool opened = !reaped || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string line =
        opened ? std::string() : fmt::format("Nothing opened {}: the opener {}", address, HowItEnded(status));
    mainThread.Post([line = std::move(line), done = std::move(done), opened] {
        if (!line.empty()) Engine::Log::Warning("{}", line);
        if (done) done(opened);
    });
}

}  // namespace

void DesktopDevice::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Engine::Log::Warning("Cannot copy: {}", SDL_GetError());
}

// The address is one argument and meets no shell. The opener may last as long as the browser it starts, so
// a thread of its own waits for it, and it gets a process group of its own to outlive an interrupted game.
void DesktopDevice::OpenUrl(const std::string& url, UrlOpened done) {
    std::erase_if(openers_, [](int opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t opener = 0;
    const int error = posix_spawnp(&opener, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        Engine::Log::Warning("Cannot run {}: {}", program, std::generic_category().message(error));
        Device::ReportOpened(done, false);
        return;
    }

    try {
        std::thread([opener, mainThread = Engine::Dispatcher(), shown = WithoutQuery(url), done]() mutable {
            ReapWhenEnded(opener, shown, mainThread, std::move(done));
        }).detach();
    } catch (const std::system_error&) {
        // Then the next address opened reaps it, and what became of it is not known: nothing says it failed.
        openers_.push_back(opener);
        Device::ReportOpened(done, true);
    }
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string DesktopDevice::Locale() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == '\0') continue;
        const std::string preferred = value;
        return preferred.substr(0, preferred.find(':'));
    }
    return "C";
}

int DesktopDevice::UtcOffsetSeconds(std::int64_t unixTime) const {
    const std::time_t moment = unixTime;
    std::tm local{};
    return localtime_r(&moment, &local) == nullptr ? 0 : static_cast<int>(local.tm_gmtoff);
}

float DesktopDevice::ScreenDpi() const {
    float diagonal = 0;
    return SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 ? diagonal : 0;
}

}  // namespace Platform
