// Numbers and composite texts, the same in every locale: "," groups and "." is the decimal point.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace TalwickSdk::TextFormat {

/// Rounds half away from zero on the value's 15 significant digits, so 1.005 in "0.00" is 1.01.
/// `pattern` is a picture ("#,##0", "0.##", "00", "0.#e0", "0%", with any text around it) or a letter with
/// an optional count of decimals: N (grouped), F (fixed), P (percent), D (whole, padded), E (scientific).
/// With no pattern, or "G", it is the shortest text of those 15 digits: "0.1", "1E+15".
std::string Number(double value, std::string_view pattern = {});
/// The same on 7 significant digits.
std::string Single(float value, std::string_view pattern = {});
/// The same on all the digits.
std::string Integer(std::int64_t value, std::string_view pattern = {});

/// One value for a composite text.
class Argument {
public:
    Argument(std::string_view text) : value_(text) {}
    Argument(const std::string& text) : value_(std::string_view(text)) {}
    Argument(const char* text) : value_(std::string_view(text)) {}
    Argument(bool value) : Argument(value ? "True" : "False") {}
    Argument(double value) : value_(value) {}
    Argument(float value) : value_(value) {}
    template <std::integral T>
    Argument(T value) : value_(static_cast<std::int64_t>(value)) {}

    /// Text ignores the pattern.
    std::string ToText(std::string_view pattern) const;

private:
    std::variant<std::string_view, double, float, std::int64_t> value_;
};

std::string FormatList(std::string_view format, std::initializer_list<Argument> arguments);

/// Fills "{0}", "{1:n0}" and "{2,5}"; "{{" and "}}" are braces. Formats come from content, so this never
/// throws: an item that is malformed or has no argument stays in the text as it is.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {Argument(arguments)...});
}

}  // namespace TalwickSdk::TextFormat
