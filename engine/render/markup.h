// Reads the markup that rich_text.h describes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A letter or a sprite, with the tags that are open around it.
struct MarkedLetter {
    /// 0 for a sprite.
    char32_t Letter = 0;
    /// The letter's bytes, or the sprite's key; points into the markup.
    std::string_view Source;
    float Size = 0;
    std::optional<Color> Tint;
};

/// Bytes that are not UTF-8 become the replacement character.
std::vector<MarkedLetter> ParseMarkup(std::string_view markup, float baseSize);

/// Markup that shows `text` as it is.
std::string EscapeMarkup(std::string_view text);

}  // namespace Engine
