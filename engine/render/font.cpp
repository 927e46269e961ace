#include "engine/render/font.h"

#include <utility>

#include <SDL_ttf.h>

#include "engine/assets/assets.h"
#include "engine/core/run_state.h"

namespace Engine {
namespace {

/// The library measures in whole pixels, so measuring is done on very large letters.
constexpr int MeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

Face Open(int size) {
    const ContentFile file = Assets::Locate("fonts", "main");
    Face face(TTF_OpenFont(file.Path.c_str(), size), TTF_CloseFont);
    if (!face) throw ContentError(file.Name + ": " + TTF_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// Between two bars, so that no overhang at either end counts.
int WidthBetweenBars(TTF_Font* face, std::initializer_list<char32_t> letters) {
    std::vector<Uint16> text{'|'};
    for (const char32_t letter : letters) text.push_back(static_cast<Uint16>(letter));
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(face, text.data(), &width, nullptr);
    return width;
}

}  // namespace

struct Font::Faces {
    Library Started;
    Face Measuring = Open(MeasuringSize);
    Face Drawing = Open(MeasuringSize);
    int DrawingSize = MeasuringSize;
};

Font::Font() : faces_(std::make_unique<Faces>()) {}

Font::~Font() = default;

Font& Font::Main() {
    return RunState<Font>();
}

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(faces_->Measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The typeface joins "fi" and "fl" into one shape, whose width says nothing about the two letters.
    if (left == 'f' || left > UINT16_MAX || right > UINT16_MAX) return 0;
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32U | right);
    if (isNew) {
        // The library's own kerning query does not read the table that modern fonts use; its shaper does.
        TTF_Font* face = faces_->Measuring.get();
        const int change = WidthBetweenBars(face, {left, right}) + WidthBetweenBars(face, {}) -
                           WidthBetweenBars(face, {left}) - WidthBetweenBars(face, {right});
        entry->second = static_cast<float>(change) / MeasuringSize;
    }
    return entry->second;
}

float Font::WidestDigit() {
    float widest = 0;
    for (char32_t digit = '0'; digit <= '9'; ++digit) widest = std::max(widest, Advance(digit));
    return widest;
}

Coverage Font::Rasterize(char32_t letter, int pixelSize) {
    TTF_Font* face = faces_->Drawing.get();
    if (std::exchange(faces_->DrawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);

    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, letter, &left, &right, &bottom, &top, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line) return {};

    // The library draws a whole line of text, moved if the letter would stick out at its left or top.
    const SDL_Point pen{std::max(0, -left), std::max(TTF_FontAscent(face), top)};
    const SDL_Rect whole{0, 0, line->w, line->h};
    const SDL_Rect around{pen.x + left - 1, pen.y - top - 1, right - left + 2, top - bottom + 2};
    SDL_Rect ink;
    if (SDL_IntersectRect(&whole, &around, &ink) == SDL_FALSE) return {};

    Coverage coverage{ink.w, ink.h, Vec2(ink.x - pen.x, pen.y - ink.y), {}};
    const auto* pixels = static_cast<const Uint32*>(line->pixels);
    const std::ptrdiff_t pitch = line->pitch / 4;
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x) {
            coverage.Values.push_back(static_cast<float>(pixels[y * pitch + x] >> 24U) / 255);
        }
    }
    return coverage;
}

}  // namespace Engine
