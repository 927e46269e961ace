/*
 * Turns numbers, durations and costs into text by picking a formatter by name and handing the
 * value on. The three lists are filled by InitializeFormatters, which OnEnable calls, and each is
 * searched by the same Find. The timer overloads narrow their argument and meet in the int one.
 * Without a usable formatter the result is an empty string, not an error.
 */
#include "sdk/foundation/formatters/format_helper.h"

#include <limits>

#include "engine/core/log.h"
#include "sdk/presentation/localization/localization.h"

namespace TalwickSdk {

namespace {
template <class Formatter>
Formatter* Find(const std::vector<std::unique_ptr<Formatter>>& formatters, std::string_view name) {
    // Names form the outer loop, so an exact match anywhere in the list beats a default that
    // stands before it.
    for (const std::string_view wanted : {name, std::string_view(FormatHelper::DEFAULT_FORMATTER)}) {
        for (const auto& formatter : formatters) {
            // The list keeps ownership; the pointer is good only as long as the list holds the
            // formatter.
            if (formatter->Name == wanted) return formatter.get();
        }
    }
    Log::Warning("Default Formatter is null!");
    return nullptr;
}
}  // namespace

void FormatHelper::InitializeFormatters() {
    timeFormatters_.push_back(std::make_unique<DefaultTimeFormatter>());
    costFormatters_.push_back(std::make_unique<DefaultCostFormatter>());
    numberFormatters_.push_back(std::make_unique<DefaultNumberFormatter>());
}

ITimeFormatter* FormatHelper::FindTimeFormatter(std::string_view name) const {
    return Find(timeFormatters_, name);
}

std::string FormatHelper::FormatNumber(double number, std::string_view formatterName) {
    auto* formatter = Find(numberFormatters_, formatterName);
    return formatter != nullptr ? formatter->FormatNumber(number) : "";
}

std::string FormatHelper::FormatTimer(int totalSeconds, std::string_view formatterName) {
    ITimeFormatter* formatter = FindTimeFormatter(formatterName);
    return formatter != nullptr ? formatter->FormatTimer(std::chrono::seconds(totalSeconds)) : "";
}

std::string FormatHelper::FormatTimer(std::int64_t totalSeconds, std::string_view formatterName) {
    // The cast also picks the int overload. 4294967301, which is 2^32 + 5, is shown as 5 seconds.
    return FormatTimer(static_cast<int>(totalSeconds), formatterName);
}

std::string FormatHelper::FormatTimer(double totalSeconds, std::string_view formatterName) {
    using Limits = std::numeric_limits<int>;
    // Tested before the cast, since converting a double that is out of range is undefined. The
    // upper bound lets 2147483647.9 through, which is cut to the largest int; NaN fails both
    // comparisons.
    const bool fits = totalSeconds >= Limits::min() && totalSeconds < Limits::max() + 1.0;
    return FormatTimer(fits ? static_cast<int>(totalSeconds) : Limits::min(), formatterName);
}

std::string FormatHelper::FormatCost(const ICost* cost, std::string_view formatterName) {
    auto* formatter = Find(costFormatters_, formatterName);
    return formatter != nullptr ? formatter->FormatCost(cost) : "";
}

std::string FormatHelper::WithPercentSign(const std::string& amount) {
    constexpr const char* Key = "percent_formatter";
    // Checks for the text first, so the method also works before the texts are loaded.
    return Localization::Exists(Key) ? Localization::Format(Key, amount) : amount + "%";
}

}  // namespace TalwickSdk
