/*
 * Turns a letter, a size and a stroke into a packed white picture and remembers the result. Get
 * rounds size and stroke to steps, makes a key of them and, on a miss, sends the coverage from
 * Font through Stroked and Pack. Pack only ever moves forward through the pages, so room comes
 * back only when Trim drops everything. References from Get, and the page pointers in them, hold
 * until then.
 */
#include "engine/render/glyph_atlas.h"

#include "engine/render/bitmap.h"
#include "engine/render/font.h"

namespace Engine {
namespace {

constexpr int PageSide = 1024;
constexpr std::size_t MostPages = 8;
/// Strokes are told apart to a quarter of a pixel.
constexpr float StrokeSteps = 4;

/// Somewhat larger than on screen, which stays sharp wherever the letter falls between pixels; and from a
/// short ladder, so that text that grows in a tween does not fill the atlas.
int PixelSizeFor(float screenSize) {
    // A screen size of 20 asks for 28 pixels; log2 of that times 3 is about 14.4, which rounds up
    // to rung 15, and 2 to the power 15/3 gives 32.
    constexpr float Oversampling = 1.4F;
    constexpr float RungsPerDoubling = 3;
    const float wanted = std::clamp(screenSize * Oversampling, 12.0F, 320.0F);
    return Truncate(std::exp2(std::ceil(std::log2(wanted) * RungsPerDoubling) / RungsPerDoubling));
}

// Outside the letter At gives 0, so a pixel on the border of the coverage never counts as deep.
bool IsDeepInside(const Coverage& letter, int x, int y) {
    return letter.At(x - 1, y) + letter.At(x + 1, y) + letter.At(x, y - 1) + letter.At(x, y + 1) >= 4;
}

/// Rolls a soft disc along the letter's edge, and leaves a clear margin around the result.
Bitmap Stroked(const Coverage& letter, float spread, float softness, int margin) {
    Bitmap pixels = Bitmap::Blank(letter.Width + 2 * margin, letter.Height + 2 * margin);
    // Every pixel is white, clear ones too; only the fourth byte, alpha, tells them apart.
    std::ranges::fill(pixels.Bytes, 255);
    for (std::size_t alpha = 3; alpha < pixels.Bytes.size(); alpha += Bitmap::PixelBytes)
        pixels.Bytes[alpha] = 0;

    for (int y = 0; y < letter.Height; ++y) {
        for (int x = 0; x < letter.Width; ++x) {
            const float covered = letter.At(x, y);
            if (covered == 0) continue;
            // A disc fades to nothing before `margin` pixels, so the outermost ring stays clear.
            // Deep pixels mark only themselves, since those nearer the edge lay the discs that
            // reach outward.
            const int reach = IsDeepInside(letter, x, y) ? 0 : margin - 1;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const float inside =
                        spread + covered - 0.5F - std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    const auto value = static_cast<std::uint8_t>(255 * Clamp01(inside / softness + 0.5F));
                    std::uint8_t& alpha = pixels.Bytes[pixels.Offset(x + dx + margin, y + dy + margin) + 3];
                    // Discs overlap, and the strongest wins. With no spread and a softness of 1
                    // the value is just the letter's own coverage.
                    alpha = std::max(alpha, value);
                }
            }
        }
    }
    return pixels;
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t letter, float screenSize, Stroke stroke) {
    const int pixelSize = PixelSizeFor(screenSize);
    const auto steps = [pixelSize](float length) {
        return Truncate<std::uint8_t>(std::round(length * static_cast<float>(pixelSize) * StrokeSteps));
    };
    // At 32 pixels a spread of 0.05 is 6.4 steps, kept as 6 and drawn as 1.5 pixels. Drawing uses
    // the rounded steps, so one key stands for one picture.
    const std::uint64_t spreadSteps = steps(stroke.Spread);
    const std::uint64_t softSteps = steps(stroke.Softness);
    const std::uint64_t key = std::uint64_t{letter} << 32U | static_cast<std::uint64_t>(pixelSize) << 16U |
                              spreadSteps << 8U | softSteps;

    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        const float spread = static_cast<float>(spreadSteps) / StrokeSteps;
        const float softness = static_cast<float>(softSteps) / StrokeSteps;
        const int margin = Truncate(std::ceil(spread + softness / 2)) + 1;
        const Coverage coverage = Font::Main().Rasterize(letter, pixelSize);
        entry->second = Pack(Stroked(coverage, spread, softness + 1, margin),
                             coverage.TopLeft + Vec2(-margin, margin), pixelSize);
    }
    return entry->second;
}

void GlyphAtlas::Trim() {
    // Glyphs must go along with the pages, as each holds a bare pointer to its page.
    if (pages_.size() <= MostPages) return;
    glyphs_.clear();
    pages_.clear();
}

GlyphAtlas::Glyph GlyphAtlas::Pack(Bitmap pixels, Vec2 topLeft, int pixelSize) {
    if (x_ + pixels.Width > PageSide) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    // This also runs for the first letter after Trim, which leaves the old position standing; it
    // is reset here.
    if (pages_.empty() || y_ + pixels.Height > PageSide) {
        pages_.push_back(batch_.MakeTexture(Bitmap::Blank(PageSide, PageSide)));
        x_ = y_ = rowHeight_ = 0;
    }
    const Vec2 size(pixels.Width, pixels.Height);
    // Rows fill from the top but parts count from the bottom: a picture 40 high at y_ = 0 starts
    // at 984.
    const Vec2 inPage(x_, PageSide - y_ - pixels.Height);
    const Vec2 bottomLeft{topLeft.x, topLeft.y - size.y};
    rowHeight_ = std::max(rowHeight_, pixels.Height);
    const int width = pixels.Width;
    batch_.Upload(pages_.back(), x_, y_, std::move(pixels));
    x_ += width;

    const auto side = static_cast<float>(PageSide);
    const auto textSize = static_cast<float>(pixelSize);
    return {pages_.back().get(),
            {inPage / side, (inPage + size) / side},
            {bottomLeft / textSize, (bottomLeft + size) / textSize}};
}

}  // namespace Engine
