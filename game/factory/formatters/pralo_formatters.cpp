/*
 * Turns time spans and numbers into display text. The time formatters first pass their span
 * through ClockOf, which lifts negative spans to zero and splits the rest into hours, minutes,
 * seconds and milliseconds, and the small helpers then join those parts. Range checks such as
 * "below an hour" look at the raw span, so a negative one takes the shortest form. Nothing here
 * keeps state between calls.
 */
#include "game/factory/formatters/pralo_formatters.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/presentation/localization/localization.h"

using namespace std::chrono_literals;

namespace {
/// Its hours go past 24.
using Clock = std::chrono::hh_mm_ss<std::chrono::milliseconds>;

/// What is left of the seconds after the whole minutes.
std::chrono::milliseconds SecondsPart(const Clock& clock) {
    return clock.seconds() + clock.subseconds();
}

// Milliseconds are dropped, not rounded, so 59.9 seconds still reads "00:59".
std::string MinutesAndSeconds(const Clock& clock) {
    return fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
}

std::string FullClock(const Clock& clock) {
    return fmt::format("{:02}:{}", clock.hours().count(), MinutesAndSeconds(clock));
}

/// A time that has run out reads as 0.
Clock ClockOf(std::chrono::milliseconds span) {
    return Clock(std::max(span, 0ms));
}
}  // namespace

std::string NumberFormatterWithResource::FormatNumber(double number) {
    // The number goes through the shared helper, so the text after the sprite follows whatever
    // default format the helper uses.
    return fmt::format("<sprite name={}>{}", resourceIconKey_,
                       FormatHelper::Instance()->FormatNumber(number));
}

std::string NumberFormatter5Digits::FormatNumber(double number) {
    constexpr double LargestWrittenOut = 9999;
    // A fraction above the limit, such as 9999.6, already goes to the default, so the whole-number
    // pattern cannot round it up to five digits.
    return number <= LargestWrittenOut ? TextFormat::Number(number, "#,##0")
                                       : DefaultNumberFormatter::FormatNumber(number);
}

std::string TimeSecondsWithDecimalsFormatter::FormatTimer(std::chrono::milliseconds span) {
    const Clock clock = ClockOf(span);
    const auto hours = clock.hours().count();
    if (span < 1h) return fmt::format("{}m", clock.minutes().count());
    if (span < 24h) return fmt::format("{}h {}m", hours, clock.minutes().count());
    // 100000 seconds are 27 whole hours, which gives "1d 3h"; the minutes are left out from a day
    // on.
    return fmt::format("{}d {}h", hours / 24, hours % 24);
}

std::string TimeSecondsWithDecimalsFormatter::FormatTimer(std::chrono::milliseconds span,
                                                          int secondsDecimalsAmount) {
    if (span >= 1h) return FormatTimer(span);

    // To the nearest 5 ms, and then cut to the decimals asked for.
    constexpr std::array MillisecondsOfLastDecimal{1000, 100, 10, 1};
    const int unit = MillisecondsOfLastDecimal.at(std::clamp(secondsDecimalsAmount, 0, 3));
    // Adding 2 before the whole division rounds to the nearest multiple of 5: 12348 ms becomes
    // 12350 and 12346 becomes 12345. With two decimals the unit is 10, so these are cut to 12.35
    // and 12.34.
    const auto rounded = (SecondsPart(ClockOf(span)).count() + 2) / 5 * 5;
    const std::string seconds =
        TextFormat::Number(static_cast<double>(rounded - rounded % unit) / 1000) + "s";
    // From a minute on, the one-argument overload supplies the minutes: 61000 ms gives "1m" and
    // then "1s".
    return span < 1min ? seconds : FormatTimer(span) + " " + seconds;
}

std::string DigitalClockFormatter::FormatTimer(std::chrono::milliseconds span) {
    return FullClock(ClockOf(span));
}

std::string DigitalClockShortFormatter::FormatTimer(std::chrono::milliseconds span) {
    return span < 1h ? MinutesAndSeconds(ClockOf(span)) : FullClock(ClockOf(span));
}

std::string TimeSecondsFormatter::FormatTimer(std::chrono::milliseconds span) {
    // The float duration keeps the milliseconds as a fraction, so 2500 ms counts as 2.5.
    const std::chrono::duration<float> seconds = SecondsPart(ClockOf(span));
    return TextFormat::Format("{0:0.##}{1}", seconds.count(), Localization::Get("timer_formatter_seconds"));
}
