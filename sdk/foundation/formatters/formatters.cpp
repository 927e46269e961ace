/*
 * The SDK's own number, time and cost formatters. Digits are drawn by TextFormat and words come
 * from Localization, while this code chooses the pattern, the unit and the order of the parts.
 * DefaultCostFormatter goes back through FormatHelper for its amounts, so a FormatHelper instance
 * has to exist before a currency or resource cost is formatted.
 */
#include "sdk/foundation/formatters/formatters.h"

#include <array>

#include <fmt/format.h>

#include "sdk/economy/costs/costs.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/presentation/localization/localization.h"

namespace TalwickSdk {

namespace {
constexpr std::string_view ScientificPattern = "0.#e0";

std::string WithIcon(const std::string& sprite, double amount) {
    // Uses the number formatter named "default", so amounts in prices look like other numbers on
    // screen.
    return fmt::format(R"(<sprite name="{}">{})", sprite, FormatHelper::Instance()->FormatNumber(amount));
}

// Fewer decimals as the whole part grows: 1.234 gives "1.23", 12.34 gives "12.3" and 123.4 gives
// "123".
std::string_view ThreeDigitPattern(double value) {
    if (value < 10) return "#.##";
    return value < 100 ? "##.#" : "###";
}
}  // namespace

std::string DefaultNumberFormatter::FormatNumber(double number) {
    // Small numbers lose their decimals, so 12.7 becomes "13". Negative numbers of any size end
    // here too: -5000 becomes "-5,000".
    if (number <= STANDARD_NOTATION_MIN_VALUE) return TextFormat::Number(number, "#,##0");

    constexpr std::array suffix{"", "k", "M", "B", "T", "q", "Q", "s", "S"};
    double reduced = number;
    // 1234 fails the first test, is divided to 1.234 and leaves with "k" as "1.23k". The empty
    // first suffix serves values between 999 and 1000.
    for (const char* unit : suffix) {
        if (reduced < 1000) return TextFormat::Number(reduced, ThreeDigitPattern(reduced)) + unit;
        reduced /= 1000;
    }
    // Starts again from the untouched number, because `reduced` has been divided once for each
    // suffix. NaN and infinity also arrive here, as no comparison with 1000 holds for them.
    return TextFormat::Number(number, ScientificPattern);
}

std::string ScientificNumberFormatter::FormatNumber(double number) {
    return TextFormat::Number(number, ScientificPattern);
}

void DefaultTimeFormatter::SetLocalizations() {
    secondsLocalization_ = Localization::Get("timer_formatter_seconds");
    minutesLocalization_ = Localization::Get("timer_formatter_minutes");
    hoursLocalization_ = Localization::Get("timer_formatter_hours");
    daysLocalization_ = Localization::Get("timer_formatter_days");
    // FormatTimer calls this method as long as the flag is false, so an override has to set it or
    // call this one.
    localizationsSet_ = true;
}

std::string DefaultTimeFormatter::FormatTimer(std::chrono::milliseconds timeLeft) {
    if (!localizationsSet_) SetLocalizations();
    // Cuts towards zero: 1999 ms counts as 1 second.
    const auto total = std::chrono::duration_cast<std::chrono::seconds>(timeLeft).count();
    const std::string seconds = std::to_string(total % 60) + secondsLocalization_;
    if (total < 60) return seconds;
    const std::string minutes = std::to_string(total / 60 % 60) + minutesLocalization_;
    if (total < 3600) return minutes + ' ' + seconds;
    const std::string hours = std::to_string(total / 3600 % 24) + hoursLocalization_;
    if (total < 86'400) return hours + ' ' + minutes;
    // 187,200 seconds are 2 days and 52 hours in all, of which 52 % 24 = 4 are left: two days,
    // four hours.
    return std::to_string(total / 86'400) + daysLocalization_ + ' ' + hours;
}

std::string DefaultCostFormatter::FormatCost(const ICost* cost) {
    if (cost == nullptr) return Localization::Get("Cost_free");
    // The concrete type decides the layout; a kind of cost not tested here falls through to its
    // plain value, without an icon.
    if (const auto* currency = dynamic_cast<const CurrencyCost*>(cost)) {
        return WithIcon(currency->CurrencyKey, currency->Amount);
    }
    if (const auto* resource = dynamic_cast<const ResourceCost*>(cost)) {
        return WithIcon(resource->ResourceKey, resource->Amount);
    }
    // That of a RealMoneyCost is the store's own price text.
    const Json value = cost->GetCost();
    return value.IsNumber() ? TextFormat::Number(value.AsNumber()) : value.ToText();
}

}  // namespace TalwickSdk
