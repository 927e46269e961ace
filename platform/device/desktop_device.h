// The device services of a Linux desktop. The clipboard and the screen saver need the game's window, so
// this must not be used after the window has closed.
#pragma once

#include <vector>

#include "platform/device/device.h"

namespace Platform {

class DesktopDevice final : public DeviceServices {
public:
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url, UrlOpened done) override;
    void KeepScreenAwake(bool awake) override;
    std::string Locale() const override;
    int UtcOffsetSeconds(std::int64_t unixTime) const override;
    float ScreenDpi() const override;

private:
    // Openers that no thread waits for, as none could be started.
    std::vector<int> openers_;
};

}  // namespace Platform
