#include "sdk/foundation/helpers/time_helper.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "platform/device/device.h"
#include "sdk/foundation/helpers/wrapping.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/title/title_manager.h"

namespace TalwickSdk::TimeHelper {

namespace {
namespace chrono = std::chrono;

struct ServerClock {
    std::optional<std::int64_t> ServerTimeInTitleData;
};

std::int64_t GetServerValue() {
    auto& cached = RunState<ServerClock>().ServerTimeInTitleData;
    if (cached) return *cached;
    if (const auto title = TitleManager::Instance()) {
        cached = ParseNumber<std::int64_t>(title->GetFromTitleData(TitleManager::ServerTimeKey));
    }
    if (!cached) cached = Truncate<std::int64_t>(Time::Utc());
    return *cached;
}

/// The clock's reading when the run's real time was 0.
std::int64_t Origin() {
    const auto player = PlayerManager::Instance();
    const std::int64_t travelled =
        player ? player->GetTimer(TimersConstants::TIME_TRAVEL, GameModeConstants::MAIN_GAME) : 0;
    return WrappingAdd(GetServerValue(), travelled);
}

/// Takes the pieces of a date off the front of a text.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest_(Trim(text)) {}

    bool AtEnd() const { return rest_.empty(); }

    std::optional<chrono::sys_days> Day() {
        const int first = Digits();
        const bool yearFirst = Take("-") || (first > 31 && Take("/"));
        if (!yearFirst && !Take("/")) return std::nullopt;
        const int second = Digits();
        if (!Take("-") && !Take("/")) return std::nullopt;
        const int third = Digits();

        const auto [year, month, day] =
            yearFirst ? std::array{first, second, third} : std::array{third, first, second};
        if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
        const chrono::year_month_day date = chrono::year(year) / month / day;
        return date.ok() ? std::optional<chrono::sys_days>(date) : std::nullopt;
    }

    std::optional<double> SecondsOfDay() {
        if (!Take("T") && !Take(" ")) return 0;
        int hour = Digits();
        const int minute = Take(":") ? Digits() : -1;
        const int second = Take(":") ? Digits() : 0;
        const double fraction = Take(".") ? Fraction() : 0;
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
            return std::nullopt;
        }
        if (Take(" PM")) hour = hour % 12 + 12;
        if (Take(" AM")) hour %= 12;
        return hour * 3600 + minute * 60 + second + fraction;
    }

    std::optional<int> ZoneSeconds() {
        Take(" ");
        if (AtEnd() || Take("Z")) return 0;
        const bool west = Take("-");
        if (!west && !Take("+")) return std::nullopt;
        const int hours = Digits();
        const int minutes = Take(":") ? Digits() : 0;
        if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59) return std::nullopt;
        return (west ? -60 : 60) * (hours * 60 + minutes);
    }

private:
    bool Take(std::string_view piece) {
        if (!rest_.starts_with(piece)) return false;
        rest_.remove_prefix(piece.size());
        return true;
    }

    std::string_view Run() {
        const std::string_view run = rest_.substr(0, rest_.find_first_not_of("0123456789"));
        rest_.remove_prefix(run.size());
        return run;
    }

    /// -1 unless one to four digits follow.
    int Digits() {
        const std::string_view run = Run();
        return run.size() > 4 ? -1 : ParseNumber<int>(run).value_or(-1);
    }

    double Fraction() { return ParseNumber<double>("0." + std::string(Run())).value_or(0); }

    std::string_view rest_;
};
}  // namespace

std::int64_t GetTimeInServer() {
    return WrappingAdd(Origin(), Truncate<std::int64_t>(Time::Real()));
}

DateTime GetTimeInServerDateTime() {
    return FromUnixTime(Origin()) + DateTime::duration(Time::Real());
}

std::int64_t GetTimeElapsedSinceEvent(std::int64_t eventTime) {
    return WrappingSubtract(GetTimeInServer(), eventTime);
}

std::int64_t GetTimeRemainingUntilEvent(std::int64_t eventTime) {
    return WrappingSubtract(eventTime, GetTimeInServer());
}

DateTime FromUnixTime(std::int64_t unixTime) {
    return DateTime(DateTime::duration(static_cast<double>(unixTime)));
}

std::int64_t ToUnixTime(DateTime date) {
    return Truncate<std::int64_t>(date.time_since_epoch().count());
}

DateTime GetLocalDate() {
    return std::chrono::floor<std::chrono::days>(ToLocal(DateTime(DateTime::duration(Time::Utc()))));
}

DateTime ToLocal(DateTime date) {
    return date + chrono::seconds(Platform::Device::UtcOffsetSeconds(ToUnixTime(date)));
}

std::optional<DateTime> ParseDate(std::string_view text) {
    DateScanner scanner(text);
    const auto day = scanner.Day();
    const auto seconds = scanner.SecondsOfDay();
    const auto zone = scanner.ZoneSeconds();
    if (!day || !seconds || !zone || !scanner.AtEnd()) return std::nullopt;
    return DateTime(*day) + DateTime::duration(*seconds - *zone);
}

std::string FormatDate(DateTime date, std::string_view pattern) {
    constexpr std::int64_t FirstSecondOfYear1 = -62'135'596'800;
    constexpr std::int64_t LastSecondOfYear9999 = 253'402'300'799;
    const chrono::sys_seconds moment(
        chrono::seconds(std::clamp(ToUnixTime(date), FirstSecondOfYear1, LastSecondOfYear9999)));
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(moment - midnight);

    const std::pair<std::string_view, std::int64_t> parts[] = {
        {"yyyy", static_cast<int>(day.year())},   {"MM", static_cast<unsigned>(day.month())},
        {"dd", static_cast<unsigned>(day.day())}, {"HH", time.hours().count()},
        {"mm", time.minutes().count()},           {"ss", time.seconds().count()}};
    std::string text(pattern);
    for (const auto& [mark, value] : parts) {
        text = ReplaceAll(text, mark, fmt::format("{:0{}}", value, mark.size()));
    }
    return text;
}

}  // namespace TalwickSdk::TimeHelper
