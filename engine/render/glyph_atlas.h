// White letters, drawn at about the size they have on screen and packed into a few textures. The Display
// owns it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/batch.h"

namespace Engine {

class GlyphAtlas {
public:
    struct Glyph {
        /// Null when there is nothing to draw.
        SDL_Texture* Page = nullptr;
        Rect Part;
        /// Around the pen, in text sizes.
        Rect Area;
    };

    /// In text sizes: how far a letter is fattened, and the width over which its edge then fades.
    struct Stroke {
        float Spread = 0;
        float Softness = 0;
    };

    explicit GlyphAtlas(Batch& batch) : batch_(batch) {}

    const Glyph& Get(char32_t letter, float screenSize, Stroke stroke);
    /// Starts afresh if it has grown large. Only between frames.
    void Trim();

private:
    Glyph Pack(Bitmap pixels, Vec2 topLeft, int pixelSize);

    Batch& batch_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Texture> pages_;
    /// The next free place in the last page's last row, and that row's height.
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

}  // namespace Engine
