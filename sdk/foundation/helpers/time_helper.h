// The server clock: the title data's "server_time" as it stood at the first reading of the run, plus the
// real time since the run began, plus the player's time travel. Setting the device's clock while the
// game runs does not move it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/prelude.h"

namespace TalwickSdk {

/// A clock reading with no zone of its own: UTC, unless it came from ToLocal.
using DateTime = std::chrono::sys_time<std::chrono::duration<double>>;

namespace TimeHelper {

/// Unix seconds.
std::int64_t GetTimeInServer();
DateTime GetTimeInServerDateTime();
std::int64_t GetTimeElapsedSinceEvent(std::int64_t eventTime);
std::int64_t GetTimeRemainingUntilEvent(std::int64_t eventTime);

DateTime FromUnixTime(std::int64_t unixTime);
/// Cuts towards zero.
std::int64_t ToUnixTime(DateTime date);
DateTime ToLocal(DateTime date);
/// Today at 00:00, by the device's own clock and zone.
DateTime GetLocalDate();

/// Reads "2027-03-31" or "03/31/2027", with an optional time ("18:30", "T18:30:05.5", "6:30 PM") and zone
/// ("Z", "+02:00"). Without a zone the text counts as UTC.
std::optional<DateTime> ParseDate(std::string_view text);
/// Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
std::string FormatDate(DateTime date, std::string_view pattern);

}  // namespace TimeHelper
}  // namespace TalwickSdk
