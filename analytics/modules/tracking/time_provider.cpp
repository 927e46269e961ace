/*
 * Converts between clock moments and their stored numbers and day texts, and reads the engine's
 * UTC clock. PackTime and UnpackTime undo each other to the millisecond.
 */
#include "analytics/modules/tracking/time_provider.h"

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace QModules::Analytics {
namespace {

namespace chrono = std::chrono;

constexpr UtcTime YearOne = chrono::sys_days(chrono::year(1) / 1 / 1);
constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t UtcMark = std::int64_t{1} << 62;

}  // namespace

// One second after YearOne packs as 10,000,000 with bit 62 added. The mark keeps packed moments
// above 0, which leaves 0 free to mean unset.
std::int64_t PackTime(UtcTime time) {
    return ((time - YearOne).count() * TicksPerMillisecond) | UtcMark;
}

// Masks the mark off before dividing. An unset 0 comes out as YearOne, earlier than any real
// session.
UtcTime UnpackTime(std::int64_t packed) {
    return YearOne + chrono::milliseconds((packed & (UtcMark - 1)) / TicksPerMillisecond);
}

std::string DateText(UtcTime time) {
    const chrono::year_month_day date(chrono::floor<chrono::days>(time));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

const UtcNowProvider UtcNowProvider::instance;

UtcTime UtcNowProvider::time() const {
    // The clock gives seconds as a double; rounding, not truncating, keeps a tiny binary error
    // from costing a millisecond.
    return UtcTime(chrono::round<chrono::milliseconds>(chrono::duration<double>(Engine::Time::Utc())));
}

}  // namespace QModules::Analytics
