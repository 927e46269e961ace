/*
 * Formats numbers by .NET-style patterns and fills "{0}" items in a text. A value first becomes a
 * Decimal, a string of digits with a decimal point position, and all rounding and drawing then
 * work on those digits. Write decides between a letter form such as "N2", the general form and a
 * custom pattern; letter forms are rewritten as custom patterns, so nearly all output ends in
 * Draw. FormatList hands each item to FillItem, which reaches the same path through
 * Argument::ToText.
 */
#include "sdk/foundation/formatters/text_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace TalwickSdk::TextFormat {

namespace {
using Engine::ParseNumber;

// Fifteen digits hide the binary error of a double: 0.1 + 0.2 is read as 3 followed by zeros and
// prints as 0.3. A float is good for about seven.
constexpr int DoubleDigits = 15;
constexpr int SingleDigits = 7;
// The largest 64-bit integer has 19 digits, so the general form does not round an integer.
constexpr int IntegerDigits = 19;
// Limits how much padding a format text can ask for, in either direction.
constexpr int WidestAlignment = 200;

/// A number as its decimal digits, so that rounding does not see the binary error behind them.
struct Decimal {
    bool Negative = false;
    /// With no zero at either end; empty for 0.
    std::string Digits;
    /// The value is 0.Digits times ten to this power.
    int Point = 0;

    int Length() const { return static_cast<int>(Digits.size()); }
    // Positions outside the stored digits read as zero, which supplies the zeros that Trim removed
    // and those next to the decimal point.
    char DigitAt(int index) const { return index >= 0 && index < Length() ? Digits[index] : '0'; }

    void Trim() {
        Digits.erase(Digits.find_last_not_of('0') + 1);
        // A full reset also clears the sign and Point, so -0.001 under "0.00" prints "0.00"
        // without a minus.
        if (Digits.empty()) *this = {};
    }

    /// Half away from zero.
    void RoundTo(int significant) {
        // `significant` may be zero or negative when the value is smaller than the last place
        // kept; 0.004 at two decimals asks for 0 digits.
        if (significant >= Length()) return;
        const bool up = DigitAt(significant) >= '5';
        Digits.resize(std::max(significant, 0));
        if (!up) return Trim();
        // Nines at the end would carry, so they are dropped and the digit before them is raised.
        // 9.996 cut to three digits leaves "999", then nothing, and becomes "1" with Point moved
        // from 1 to 2, which is 10.
        Digits.erase(Digits.find_last_not_of('9') + 1);
        if (Digits.empty()) {
            Digits = "1";
            ++Point;
        } else {
            ++Digits.back();
        }
    }
};

Decimal ToDecimal(double value, int significant) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t mark = text.find('e');
    // 1234.5 is written as "1.2345...e+03": the digits on both sides of the point are joined and
    // the exponent 3 becomes Point 4, as 0.12345 times 10^4. At least two digits have to be asked
    // for, or there is no point to skip.
    Decimal decimal{value < 0, text[0] + text.substr(2, mark - 2), std::stoi(text.substr(mark + 1)) + 1};
    decimal.Trim();
    return decimal;
}

/// What a pattern asks for.
struct Picture {
    std::string Prefix;
    std::string Suffix;
    bool HasDigits = false;
    bool Grouped = false;
    int WholePlaces = 0;
    int LeastWhole = 0;
    int Decimals = 0;
    int LeastDecimals = 0;
    /// The power of ten by which the value is multiplied.
    int Shift = 0;
    /// 'e' or 'E' in scientific notation.
    char ExponentMark = 0;
    bool ExponentPlus = false;
    int ExponentPlaces = 0;
};

/// The length of the "e0" or "E+00" that `rest` begins with, or 0.
std::size_t ReadExponent(std::string_view rest, Picture& picture) {
    // Before the first digit place an "e" is ordinary text, and so is one with no zero after it.
    if (!picture.HasDigits || rest.size() < 2 || (rest[0] != 'e' && rest[0] != 'E')) return 0;
    const std::size_t first = rest[1] == '+' || rest[1] == '-' ? 2 : 1;
    const std::size_t end = std::min(rest.find_first_not_of('0', first), rest.size());
    if (end == first) return 0;
    picture.ExponentMark = rest[0];
    picture.ExponentPlus = rest[1] == '+';
    picture.ExponentPlaces = static_cast<int>(end - first);
    return end;
}

void AddPlace(Picture& picture, bool required, bool afterPoint) {
    picture.HasDigits = true;
    if (afterPoint) {
        ++picture.Decimals;
        // A 0 makes the places before it required as well: "0.#0" demands two decimals, "0.0#"
        // only one.
        if (required) picture.LeastDecimals = picture.Decimals;
    } else {
        ++picture.WholePlaces;
        // On the whole side it is the places after a 0 that become required.
        if (required || picture.LeastWhole > 0) ++picture.LeastWhole;
    }
}

Picture ReadPicture(std::string_view pattern) {
    Picture picture;
    bool afterPoint = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            AddPlace(picture, c == '0', afterPoint);
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            picture.Grouped = true;
        } else if (const std::size_t length = ReadExponent(pattern.substr(i), picture)) {
            // The loop itself steps over the last character.
            i += length - 1;
        } else {
            // The sign scales the value and is still copied into the text below; a backslash
            // instead gives way to the character after it.
            if (c == '%') picture.Shift += 2;
            if (c == '\\' && i + 1 < pattern.size()) ++i;
            (picture.HasDigits ? picture.Suffix : picture.Prefix) += pattern[i];
        }
    }
    return picture;
}

std::string WholePart(const Decimal& value, const Picture& picture) {
    std::string text;
    // `left` counts the whole digits still to write, so a comma follows when it is 4, 7 and so on:
    // 1234567 becomes "1,234,567". With Point at or below zero and no required place nothing is
    // written, and 0.5 under "#.##" starts with the point.
    for (int left = std::max(value.Point, picture.LeastWhole); left > 0; --left) {
        text += value.DigitAt(value.Point - left);
        if (picture.Grouped && left > 1 && left % 3 == 1) text += ',';
    }
    return text;
}

std::string FractionPart(const Decimal& value, const Picture& picture) {
    // Relies on the value being rounded already, as it writes all digits that remain. With none
    // left and none required the point goes too.
    const int count = std::max(value.Length() - value.Point, picture.LeastDecimals);
    std::string text = count > 0 ? "." : "";
    for (int i = 0; i < count; ++i) text += value.DigitAt(value.Point + i);
    return text;
}

/// Rounds the value, scales it to the picture's whole places and gives the exponent that makes up for that.
std::string TakeExponent(Decimal& value, const Picture& picture) {
    // Rounding comes first because a carry changes the exponent: 9.96 under "0.#e0" rounds to 10
    // and gives "1e1", not "10e0".
    value.RoundTo(picture.WholePlaces + picture.Decimals);
    const int exponent = value.Digits.empty() ? 0 : value.Point - picture.WholePlaces;
    value.Point -= exponent;
    const char* plus = picture.ExponentPlus ? "+" : "";
    return fmt::format("{}{}{:0{}}", picture.ExponentMark, exponent < 0 ? "-" : plus, std::abs(exponent),
                       picture.ExponentPlaces);
}

std::string Draw(Decimal value, std::string_view pattern) {
    const Picture picture = ReadPicture(pattern);
    if (!picture.HasDigits) return picture.Prefix;
    // Zero keeps its Point at 0; moved by two places it would print as "00%" under "0%". 0.256
    // gets Point 2, rounds to two digits and prints "26%".
    if (!value.Digits.empty()) value.Point += picture.Shift;
    const std::string exponent = picture.ExponentMark != 0 ? TakeExponent(value, picture) : "";
    value.RoundTo(value.Point + picture.Decimals);
    return (value.Negative ? "-" : "") + picture.Prefix + WholePart(value, picture) +
           FractionPart(value, picture) + exponent + picture.Suffix;
}

std::string General(Decimal value, int significant) {
    value.RoundTo(significant);
    // A plain value can have three zeros after the point before its first digit, so four extra
    // places are enough to keep every significant digit.
    const std::string decimals(significant + 4, '#');
    // 0.0001 has Point -3 and stays plain; 0.00001 has Point -4 and becomes "1E-05". Judged after
    // rounding, since a carry can move Point.
    const bool plain = value.Point > -4 && value.Point <= significant;
    return Draw(std::move(value), "0." + decimals + (plain ? "" : "E+00"));
}

std::string Write(const Decimal& value, std::string_view pattern, int significant) {
    if (pattern.empty()) return General(value, significant);
    const auto count = ParseNumber<unsigned>(pattern.substr(1));
    // A letter alone or with a number of one or two digits. Patterns like "0" or "00" pass this
    // test too, but match no case and are drawn as they are.
    const bool isLetterForm = pattern.size() == 1 || (count && pattern.size() <= 3);
    const auto zeros = [&](unsigned usual) { return std::string(count.value_or(usual), '0'); };
    switch (isLetterForm ? Engine::ToUpper(pattern)[0] : 0) {
        case 'N':
            return Draw(value, "#,##0." + zeros(2));
        case 'F':
            return Draw(value, "0." + zeros(2));
        case 'P':
            return Draw(value, "#,##0." + zeros(2) + "%");
        case 'D':
            // A count of 0 needs its own pattern, because an empty one has no digit places and
            // would draw nothing.
            return Draw(value, count == 0U ? "0" : zeros(1));
        case 'E':
            return Draw(value, "0." + zeros(6) + pattern[0] + "+000");
        case 'G':
            return General(value, count > 0U ? static_cast<int>(*count) : significant);
        default:
            return Draw(value, pattern);
    }
}

std::string Floating(double value, std::string_view pattern, int significant) {
    // These have no digits or exponent for ToDecimal to split, so they have to leave before it.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Write(ToDecimal(value, significant), pattern, significant);
}

/// `item` is "index[,alignment][:pattern]".
std::optional<std::string> FillItem(std::string_view item, std::initializer_list<Argument> arguments) {
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = ParseNumber<std::size_t>(Engine::Trim(head.substr(0, comma)));
    // No comma means alignment 0, while text that is no number gives an empty result and rejects
    // the item.
    const auto alignment =
        comma == std::string_view::npos ? 0 : ParseNumber<int>(Engine::Trim(head.substr(comma + 1)));
    if (!index || *index >= arguments.size()) return std::nullopt;
    if (!alignment || *alignment < -WidestAlignment || *alignment > WidestAlignment) return std::nullopt;

    const std::string_view pattern = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    const std::string text = arguments.begin()[*index].ToText(pattern);
    // A positive alignment pads on the left, a negative one on the right: 42 in "{0,5}" gets three
    // spaces before it. Longer text is not cut.
    const std::string padding(std::max(std::abs(*alignment) - static_cast<int>(text.size()), 0), ' ');
    return *alignment < 0 ? text + padding : padding + text;
}
}  // namespace

std::string Number(double value, std::string_view pattern) {
    return Floating(value, pattern, DoubleDigits);
}

std::string Single(float value, std::string_view pattern) {
    return Floating(value, pattern, SingleDigits);
}

std::string Integer(std::int64_t value, std::string_view pattern) {
    // The sign is taken off the text, not the number, because the smallest 64-bit integer has no
    // positive counterpart.
    Decimal decimal{value < 0, std::to_string(value).substr(value < 0 ? 1 : 0)};
    // Set before Trim drops trailing zeros: 1200 keeps Point 4 with the digits "12".
    decimal.Point = decimal.Length();
    decimal.Trim();
    return Write(decimal, pattern, IntegerDigits);
}

std::string Argument::ToText(std::string_view pattern) const {
    if (const auto* number = std::get_if<double>(&value_)) return Number(*number, pattern);
    if (const auto* number = std::get_if<float>(&value_)) return Single(*number, pattern);
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return Integer(*number, pattern);
    // Text is returned unchanged and its pattern ignored.
    return std::string(std::get<std::string_view>(value_));
}

std::string FormatList(std::string_view format, std::initializer_list<Argument> arguments) {
    std::string text;
    while (!format.empty()) {
        const std::size_t close = format[0] == '{' ? format.find('}') : std::string_view::npos;
        const bool doubled = format.starts_with("{{") || format.starts_with("}}");
        // An item that cannot be filled leaves its brace as ordinary text, and scanning goes on
        // right after it. "{{0}}" gives "{0}".
        const auto item = !doubled && close != std::string_view::npos
                              ? FillItem(format.substr(1, close - 1), arguments)
                              : std::nullopt;
        if (item) {
            // Filled text goes straight to the result, so braces inside an argument are not read
            // as items.
            text += *item;
            format.remove_prefix(close + 1);
        } else {
            text += format[0];
            format.remove_prefix(doubled ? 2 : 1);
        }
    }
    return text;
}

}  // namespace TalwickSdk::TextFormat
