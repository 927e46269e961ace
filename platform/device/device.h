// What the game asks of the machine it runs on. The application installs the real services for a run;
// without them a SimulatedDevice answers, so tests and scripted runs touch nothing outside the process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// Whether a program took the address. It is called once, at the start of a frame on the main thread.
using UrlOpened = std::function<void(bool opened)>;

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual void SetClipboard(const std::string& text) = 0;
    /// `done` may be empty.
    virtual void OpenUrl(const std::string& url, UrlOpened done) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    // A POSIX locale name such as "de_AT.UTF-8".
    virtual std::string Locale() const = 0;
    virtual int UtcOffsetSeconds(std::int64_t unixTime) const = 0;
    virtual float ScreenDpi() const = 0;
};

// An English device in UTC that remembers what it was asked to do.
class SimulatedDevice final : public DeviceServices {
public:
    std::string Clipboard;
    std::vector<std::string> OpenedUrls;
    /// Whether a program takes what is opened, as if there were none on the device.
    bool OpensUrls = true;
    bool ScreenKeptAwake = false;
    std::string LocaleName = "en_US";
    int UtcOffset = 0;
    float Dpi = 210;

    void SetClipboard(const std::string& text) override { Clipboard = text; }
    void OpenUrl(const std::string& url, UrlOpened done) override;
    void KeepScreenAwake(bool awake) override { ScreenKeptAwake = awake; }
    std::string Locale() const override { return LocaleName; }
    int UtcOffsetSeconds(std::int64_t /*unixTime*/) const override { return UtcOffset; }
    float ScreenDpi() const override { return Dpi; }
};

namespace Device {

void Install(std::shared_ptr<DeviceServices> services);
// What answers in this run while nothing is installed.
SimulatedDevice& Simulated();

void SetClipboard(const std::string& text);
// Hands an http, https or mailto address to the user's own program; anything else is a warning. `done`
// hears whether a program took it.
void OpenUrl(const std::string& url, UrlOpened done = {});
// Calls `done` with `opened` at the start of the next frame; an empty `done` is not called.
void ReportOpened(const UrlOpened& done, bool opened);
void KeepScreenAwake(bool awake);

// The user's language by its English name ("German", "ChineseSimplified"), or "Unknown".
std::string Language();
// The user's locale as a language tag, such as "de-AT".
std::string LanguageTag();
// The country of the user's locale ("AT"); empty when it names none.
std::string Region();
// Local time minus UTC at that moment.
int UtcOffsetSeconds(std::int64_t unixTime);
// 0 when it is not known.
float ScreenDpi();

std::string ProductName();
// The application's version, such as "1.0.0".
std::string Version();
std::string PlatformName();
// 32 hex digits, drawn once and kept in the data folder; they say nothing about the machine.
std::string Id();

// Asks the application to run the quit hooks and end, after the current frame.
void Quit();
bool QuitRequested();

}  // namespace Device
}  // namespace Platform
