// The game's one typeface, fonts/main, open for the length of a run. Measures are in text sizes.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// How much of each pixel a letter covers, in rows from the top.
struct Coverage {
    int Width = 0;
    int Height = 0;
    /// From the pen's place on the baseline to the top left corner, with y up.
    Vec2 TopLeft;
    std::vector<float> Values;

    /// 0 outside.
    float At(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width && y < Height ? Values[static_cast<std::size_t>(y) * Width + x]
                                                           : 0;
    }
};

class Font {
public:
    static constexpr float CapHeight = 0.7F;

    /// Throws ContentError.
    Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    static Font& Main();

    float Advance(char32_t letter);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);
    float WidestDigit();
    Coverage Rasterize(char32_t letter, int pixelSize);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

}  // namespace Engine
