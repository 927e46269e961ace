// The game's named formatters. The PraloFormatHelper owns one of each.
#pragma once

#include <chrono>
#include <string>

#include "game/prelude.h"
#include "sdk/foundation/formatters/formatters.h"

/// The default number, after a resource's inline sprite.
class NumberFormatterWithResource : public INumberFormatter {
public:
    explicit NumberFormatterWithResource(std::string resourceIconKey)
        : INumberFormatter("NumberFormatterWithResource"), resourceIconKey_(std::move(resourceIconKey)) {}
    std::string FormatNumber(double number) override;

private:
    std::string resourceIconKey_;
};

/// Like the default, but written out up to "9,999".
class NumberFormatter5Digits : public DefaultNumberFormatter {
public:
    NumberFormatter5Digits() : DefaultNumberFormatter("NumberFormatter5Digits") {}
    std::string FormatNumber(double number) override;
};

class TimeSecondsWithDecimalsFormatter : public ITimeFormatter {
public:
    TimeSecondsWithDecimalsFormatter() : ITimeFormatter("TimeSecondsWithDecimalsFormatter") {}
    /// Minutes and above: "0m", "3h 20m", "2d 4h".
    std::string FormatTimer(std::chrono::milliseconds span) override;
    /// Below an hour the seconds too: "12.35s", "1m 1s".
    std::string FormatTimer(std::chrono::milliseconds span, int secondsDecimalsAmount);
};

/// "00:00:59"; the hours go past 24.
class DigitalClockFormatter : public ITimeFormatter {
public:
    DigitalClockFormatter() : ITimeFormatter("DigitalClockFormatter") {}
    std::string FormatTimer(std::chrono::milliseconds span) override;
};

/// "00:59", with the hours only when there are some.
class DigitalClockShortFormatter : public ITimeFormatter {
public:
    DigitalClockShortFormatter() : ITimeFormatter("DigitalClockShortFormatter") {}
    std::string FormatTimer(std::chrono::milliseconds span) override;
};

/// "2.5s". For spans below a minute: it leaves whole minutes out.
class TimeSecondsFormatter : public ITimeFormatter {
public:
    TimeSecondsFormatter() : ITimeFormatter("TimeSecondsFormatter") {}
    std::string FormatTimer(std::chrono::milliseconds span) override;
};
