// The words of one script line, taken from the front. Double quotes keep blanks inside a word. Asking for
// what is not there throws DriveError.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Drive {

class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return words_.empty(); }
    std::string Word();
    /// All that is left, joined by blanks.
    std::string Rest();
    float Number();
    Engine::Vec2 Point();
    /// The last word, if it is an unquoted number and there are more than `after` words.
    double TrailingSeconds(double fallback, std::size_t after);
    double Seconds();
    /// X Y, or the name of an object.
    Engine::Vec2 Target();

private:
    struct Token {
        std::string Text;
        bool Quoted = false;

        bool IsNumber() const;
    };

    std::deque<Token> words_;
};

}  // namespace Drive
