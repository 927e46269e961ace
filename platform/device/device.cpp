/*
 * Answers the game's device calls by passing them to the services installed for the run, or to the
 * simulated device while none are. Both sit in one DeviceState for the run, beside the device id
 * and the wish to quit, and Services() chooses between them anew at each call. Language, tag and
 * region are all worked out here from the locale name that the services give. Answers about opened
 * addresses go through the dispatcher, so a caller does not hear one inside its own call.
 */
#include "platform/device/device.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "platform/storage/storage.h"

namespace Platform::Device {
namespace {

struct DeviceState {
    SimulatedDevice Simulated;
    std::shared_ptr<DeviceServices> Installed;
    // Empty until Id() is first asked for it.
    std::string Id;
    bool QuitRequested = false;
};

// The reference is good only until the next Install, which may destroy the services it leads to.
DeviceServices& Services() {
    auto& state = Engine::RunState<DeviceState>();
    return state.Installed ? *state.Installed : state.Simulated;
}

struct NamedLanguage {
    std::string_view Locale;
    std::string_view Name;
};

// The first entry that the locale begins with wins.
constexpr auto Languages = std::to_array<NamedLanguage>({
    {"ar", "Arabic"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"nn", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_TW", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"C", "English"},
    {"POSIX", "English"},
});

constexpr std::size_t IdLength = 32;

// Not from the engine's generator: two runs with one seed are still two devices.
std::string DrawId() {
    std::random_device entropy;
    std::string id;
    while (id.size() < IdLength) id += fmt::format("{:08x}", entropy());
    return id;
}

std::string LoadOrDrawId() {
    const std::string file = "device-id";
    std::string id = Storage::ReadFile(file).value_or("");
    // A missing file reads as empty and fails the length check. One that was cut short, or holds
    // anything but lower-case hex digits, is replaced too.
    if (id.size() == IdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

    id = DrawId();
    // Without the file the id still holds for this run, as Id() keeps it, but the next run draws
    // another.
    if (const auto written = Storage::WriteFile(file, id); !written) {
        Engine::Log::Warning("The device id was not saved: {}", written.Error);
    }
    return id;
}

}  // namespace

void Install(std::shared_ptr<DeviceServices> services) {
    Engine::RunState<DeviceState>().Installed = std::move(services);
}

SimulatedDevice& Simulated() {
    return Engine::RunState<DeviceState>().Simulated;
}

void SetClipboard(const std::string& text) {
    Services().SetClipboard(text);
}

// Addresses come from title data too, and the desktop would as readily open a local file.
void OpenUrl(const std::string& url, UrlOpened done) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) {
        Services().OpenUrl(url, std::move(done));
    } else {
        Engine::Log::Warning("Not opening '{}': it is neither a web nor a mail address", url);
        // A refused address is answered as well, so a caller waiting on `done` is not left
        // hanging.
        ReportOpened(done, false);
    }
}

void ReportOpened(const UrlOpened& done, bool opened) {
    // The lambda takes a copy of `done`, since the caller's may be gone by the next frame.
    if (done) Engine::Dispatcher().Post([done, opened] { done(opened); });
}

void KeepScreenAwake(bool awake) {
    Services().KeepScreenAwake(awake);
}

std::string Language() {
    const std::string locale = Services().Locale();
    const auto* language = std::ranges::find_if(Languages, [&](const NamedLanguage& candidate) {
        // Cuts the locale at the first separator at or after the candidate's length, so only whole
        // parts match: "de_AT.UTF-8" is cut to "de" for "de", while "deu" stays "deu" and does not
        // match. "zh_TW.UTF-8" is cut to "zh_TW" for "zh_TW" but to "zh" for "zh", which is why
        // the longer entries must stand before "zh".
        const std::size_t end = std::min(locale.find_first_of("_.@", candidate.Locale.size()), locale.size());
        return std::string_view(locale).substr(0, end) == candidate.Locale;
    });
    return std::string(language == Languages.end() ? "Unknown" : language->Name);
}

std::string LanguageTag() {
    std::string tag = Services().Locale();
    // erase() throws when it starts past the end, hence the min for a locale with neither mark.
    // "de_AT.UTF-8" becomes "de_AT", then "de-AT"; "C.UTF-8" becomes "C", too short for a
    // language, and yields "en-US".
    tag.erase(std::min(tag.find_first_of(".@"), tag.size()));
    std::ranges::replace(tag, '_', '-');
    return tag.size() < 2 || tag == "POSIX" ? "en-US" : tag;
}

std::string Region() {
    const std::string locale = Services().Locale();
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = name.find('_');
    return separator == std::string::npos ? "" : name.substr(separator + 1);
}

int UtcOffsetSeconds(std::int64_t unixTime) {
    return Services().UtcOffsetSeconds(unixTime);
}

float ScreenDpi() {
    return Services().ScreenDpi();
}

std::string ProductName() {
    return "Pralo Factory";
}

std::string Version() {
    return PRALO_VERSION;
}

std::string PlatformName() {
    return "Linux";
}

std::string Id() {
    // A reference into the run's state, so the assignment below keeps the id and later calls do
    // not touch the file.
    std::string& id = Engine::RunState<DeviceState>().Id;
    if (id.empty()) id = LoadOrDrawId();
    return id;
}

void Quit() {
    Engine::RunState<DeviceState>().QuitRequested = true;
}

bool QuitRequested() {
    return Engine::RunState<DeviceState>().QuitRequested;
}

}  // namespace Platform::Device

namespace Platform {

void SimulatedDevice::OpenUrl(const std::string& url, UrlOpened done) {
    // The address is recorded even when OpensUrls is false and `done` hears of a failure.
    OpenedUrls.push_back(url);
    Device::ReportOpened(done, OpensUrls);
}

}  // namespace Platform
