/*
 * Adds the game's number and time formatters to those of the SDK's helper, and offers timer calls
 * that choose among them by name. InitializeFormatters has to run before the added ones can be
 * found.
 */
#include "game/factory/formatters/pralo_format_helper.h"

#include <utility>

#include "game/factory/formatters/pralo_formatters.h"
#include "sdk/foundation/helpers/log_helper.h"

void PraloFormatHelper::InitializeFormatters() {
    // The base class fills its lists first, and the game's formatters go behind its own.
    FormatHelper::InitializeFormatters();
    numberFormatters_.push_back(std::make_unique<NumberFormatterWithResource>("points"));
    numberFormatters_.push_back(std::make_unique<NumberFormatter5Digits>());
    timeFormatters_.push_back(std::make_unique<TimeSecondsWithDecimalsFormatter>());
    timeFormatters_.push_back(std::make_unique<DigitalClockFormatter>());
    timeFormatters_.push_back(std::make_unique<DigitalClockShortFormatter>());
    timeFormatters_.push_back(std::make_unique<TimeSecondsFormatter>());
}

std::string PraloFormatHelper::FormatTimerWithMilliseconds(int milliseconds, int secondsDecimals) {
    auto* formatter =
        dynamic_cast<TimeSecondsWithDecimalsFormatter*>(FindTimeFormatter(SECONDSWITHDECIMALS_TIMER));
    // Only this class takes a number of decimals, hence the cast. If the lookup or the cast gives
    // null, the default formatter is used and secondsDecimals is ignored.
    return formatter != nullptr
               ? formatter->FormatTimer(std::chrono::milliseconds(milliseconds), secondsDecimals)
               : FormatTimerMillisecondsInput(milliseconds, DEFAULT_FORMATTER);
}

std::string PraloFormatHelper::FormatTimerAsDigitalClock(int totalSeconds) {
    return FormatTimer(totalSeconds, DIGITALCLOCK_TIMER);
}

std::string PraloFormatHelper::FormatTimerAsDigitalClock(std::int64_t totalSeconds) {
    // The cast selects the int overload; without it this one would call itself forever. A value
    // outside int's range comes back as plain digits.
    if (std::in_range<int>(totalSeconds)) return FormatTimerAsDigitalClock(static_cast<int>(totalSeconds));
    LogHelper::LogWarning("Unable to format time as digital clock. Fail int parse");
    return std::to_string(totalSeconds);
}

std::string PraloFormatHelper::FormatTimerMillisecondsInput(int milliseconds,
                                                            std::string_view formatterName) {
    ITimeFormatter* formatter = FindTimeFormatter(formatterName);
    // An unknown name gives an empty text.
    return formatter != nullptr ? formatter->FormatTimer(std::chrono::milliseconds(milliseconds)) : "";
}
