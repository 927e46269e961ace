// The scene's format helper: the SDK's formatters and the game's, which views pick by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/prelude.h"
#include "sdk/foundation/formatters/format_helper.h"

class PraloFormatHelper : public FormatHelper {
public:
    static constexpr const char* SECONDSWITHDECIMALS_TIMER = "TimeSecondsWithDecimalsFormatter";
    static constexpr const char* DIGITALCLOCK_TIMER = "DigitalClockFormatter";

    static Ref<PraloFormatHelper> Instance() { return InstanceAs<PraloFormatHelper>(); }

    /// "12.35s", "1m 1s", "1h 1m".
    std::string FormatTimerWithMilliseconds(int milliseconds, int secondsDecimals);
    /// "01:02:05".
    std::string FormatTimerAsDigitalClock(int totalSeconds);
    std::string FormatTimerAsDigitalClock(std::int64_t totalSeconds);
    std::string FormatTimerMillisecondsInput(int milliseconds, std::string_view formatterName);

protected:
    void InitializeFormatters() override;
};
