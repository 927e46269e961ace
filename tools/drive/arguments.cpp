/*
 * Splits a command line into words and hands them out from the front, converted as the caller
 * asks; whatever does not fit throws a DriveError. TrailingSeconds takes from the back, so it has
 * to be called before Rest or Target uses up the words.
 */
#include "tools/drive/arguments.h"

#include <cmath>

#include "engine/core/strings.h"
#include "tools/drive/sight.h"

namespace Drive {
namespace {

double ToNumber(const std::string& word) {
    const auto number = Engine::ParseNumber<double>(word);
    // The parser may accept infinity or nan, which no position or time can use.
    if (!number || !std::isfinite(*number)) throw DriveError("'" + word + "' is not a number");
    return *number;
}

double ToSeconds(const std::string& word) {
    const double seconds = ToNumber(word);
    if (seconds < 0) throw DriveError("time does not run backwards");
    return seconds;
}

}  // namespace

bool Arguments::Token::IsNumber() const {
    return !Quoted && Engine::ParseNumber<double>(Text).has_value();
}

Arguments::Arguments(std::string_view line) {
    // A # starts a comment only where a word would begin, so a#b stays whole. A quoted part is one
    // word, spaces included.
    for (line = Engine::Trim(line); !line.empty() && !line.starts_with('#'); line = Engine::Trim(line)) {
        const bool quoted = line.starts_with('"');
        if (quoted) line.remove_prefix(1);
        const std::size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == std::string_view::npos) throw DriveError("a quote is not closed");
        words_.push_back({std::string(line.substr(0, end)), quoted});
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
}

std::string Arguments::Word() {
    if (words_.empty()) throw DriveError("an argument is missing");
    std::string word = std::move(words_.front().Text);
    words_.pop_front();
    return word;
}

std::string Arguments::Rest() {
    std::string text = Word();
    while (!words_.empty()) text += ' ' + Word();
    return text;
}

float Arguments::Number() {
    return static_cast<float>(ToNumber(Word()));
}

Engine::Vec2 Arguments::Point() {
    const float x = Number();
    return {x, Number()};
}

double Arguments::TrailingSeconds(double fallback, std::size_t after) {
    // The first `after` words are never taken as a time: with 1, a lone 5 stays as the target.
    if (words_.size() <= after || !words_.back().IsNumber()) return fallback;
    const double seconds = ToSeconds(words_.back().Text);
    words_.pop_back();
    return seconds;
}

double Arguments::Seconds() {
    return ToSeconds(Word());
}

Engine::Vec2 Arguments::Target() {
    // Only two bare numbers make a point; with either one quoted, they are a name to look for.
    if (words_.size() == 2 && words_[0].IsNumber() && words_[1].IsNumber()) return Point();
    return TapPoint(Rest());
}

}  // namespace Drive
