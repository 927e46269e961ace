/*
 * Loads, saves, shrinks and recolours pictures held as rows of four bytes per pixel: red, green,
 * blue and alpha. ReadPng converts whatever SDL decodes to that layout, which the other methods
 * rely on. Shrinking averages the old pixels under each new one, first across and then down, with
 * colours weighted by alpha. ShrinkInto and Recolor work on the rows from `first` up to but not
 * including `end`, so a caller can do a picture in bands.
 */
#include "engine/render/bitmap.h"

#include <array>
#include <fstream>
#include <memory>
#include <span>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/material.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The old pixels that one new pixel covers along an axis, and their shares in it.
struct Footprint {
    int First = 0;
    std::vector<float> Shares;
};

// Going from 5 pixels to 2, each new one covers 2.5 old ones. The first gets shares 0.4, 0.4 and
// 0.2 of pixels 0 to 2, the second 0.2, 0.4 and 0.4 of pixels 2 to 4. The shares of one footprint
// add up to one, apart from rounding.
std::vector<Footprint> Footprints(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<Footprint> footprints(to);
    for (int index = 0; index < to; ++index) {
        const double begin = index * step;
        // Rounding could carry the last end past the old side, and the loop below would then list
        // a pixel that does not exist.
        const double end = std::min<double>(begin + step, from);
        Footprint& footprint = footprints[index];
        footprint.First = static_cast<int>(begin);
        for (int old = footprint.First; old < end; ++old) {
            const double covered = std::min<double>(end, old + 1) - std::max<double>(begin, old);
            footprint.Shares.push_back(static_cast<float>(covered / step));
        }
    }
    return footprints;
}

std::uint8_t ToByte(float value) {
    // Adding a half rounds to the nearest. The cap is needed because a float beyond the range of a
    // byte has no defined conversion.
    return static_cast<std::uint8_t>(value >= 255 ? 255 : value + 0.5F);  // NOLINT: never negative
}

/// One old row averaged across into each new column: red, green and blue weighted by alpha, then the
/// weights. `weighted` is room for the old row, weighted in the same way.
void AverageAcross(const Bitmap& source, int y, std::span<const Footprint> columns, std::span<float> sums,
                   std::span<float> weighted) {
    // Clear pixels count a little, so that the colour spread under them survives.
    constexpr float LeastWeight = 0.01F;
    const std::uint8_t* pixel = source.Bytes.data() + source.Offset(0, y);
    // The whole row is weighted once beforehand, since neighbouring columns can share an old
    // pixel.
    for (std::size_t channel = 0; channel < weighted.size(); channel += Bitmap::PixelBytes) {
        const float weight = static_cast<float>(pixel[3]) + LeastWeight;
        weighted[channel] = weight * static_cast<float>(pixel[0]);
        weighted[channel + 1] = weight * static_cast<float>(pixel[1]);
        weighted[channel + 2] = weight * static_cast<float>(pixel[2]);
        weighted[channel + 3] = weight;
        pixel += Bitmap::PixelBytes;
    }
    float* sum = sums.data();
    for (const Footprint& column : columns) {
        std::array<float, Bitmap::PixelBytes> total{};
        const float* old = weighted.data() + static_cast<std::ptrdiff_t>(column.First) * Bitmap::PixelBytes;
        for (const float share : column.Shares) {
            for (std::size_t channel = 0; channel < total.size(); ++channel)
                total[channel] += share * old[channel];
            old += Bitmap::PixelBytes;
        }
        std::ranges::copy(total, sum);
        sum += Bitmap::PixelBytes;
    }
}

// Works in hue, saturation and value. Hue is counted in sixths of a turn, with red at 0, green at
// 2 and blue at 4. Pure red with a Hue of 120 and the other two settings at 1 gets 2 sixths, and
// the channels below come out as 0, 1, 0, which is green.
Color Adjusted(Color color, const Material& material) {
    const float most = std::max({color.R, color.G, color.B});
    const float chroma = most - std::min({color.R, color.G, color.B});
    float sixths = 0;
    // A gray has no hue, and dividing by its chroma would be dividing by zero. Its saturation is 0
    // too, so turning the hue leaves it gray.
    if (chroma > 0) {
        if (most == color.R) {
            sixths = (color.G - color.B) / chroma;
        } else if (most == color.G) {
            sixths = 2 + (color.B - color.R) / chroma;
        } else {
            sixths = 4 + (color.R - color.G) / chroma;
        }
    }
    sixths += material.Hue / 60;
    // Black has no largest channel to divide by.
    const float saturation = most > 0 ? Clamp01(chroma / most * material.Saturation) : 0;
    const float value = Clamp01(most * material.Value);
    const auto channel = [&](float offset) {
        // Wraps into 0 to 6. Using floor makes this work for negative hues as well: -1 becomes 5.
        const float turned = offset + sixths - 6 * std::floor((offset + sixths) / 6);
        return value * (1 - saturation * Clamp01(std::min(turned, 4 - turned)));
    };
    return {channel(5), channel(3), channel(1), color.A};
}

Color Recolored(Color color, const Material& material) {
    switch (material.Kind) {
        case MaterialKind::Grayscale: {
            // The shares add up to one, so white stays white.
            const float gray = 0.3F * color.R + 0.59F * color.G + 0.11F * color.B;
            return {gray, gray, gray, color.A};
        }
        case MaterialKind::FlatTint:
            // Only the shape in the alpha is left.
            return {1, 1, 1, color.A};
        case MaterialKind::HueSaturationValue:
            return Adjusted(color, material);
        // Any other kind leaves the colour as it is.
        default:
            return color;
    }
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    // The bytes start at zero, which is clear black. The cast comes first so that the product is
    // not worked out in int.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * PixelBytes)};
}

std::optional<Bitmap> Bitmap::ReadPng(const std::filesystem::path& file) {
    // The library sets itself up on its first use, which two threads must not do at once.
    static const bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    // It keeps an error text for each thread, and frees it by itself only for threads that it started.
    struct ThreadEnd {
        ThreadEnd() = default;
        ThreadEnd(const ThreadEnd&) = delete;
        ThreadEnd& operator=(const ThreadEnd&) = delete;
        ~ThreadEnd() { SDL_TLSCleanup(); }
    };
    // Made when a thread first gets here, and destroyed when that thread ends.
    static thread_local const ThreadEnd threadEnd;
    if (!ready) return std::nullopt;
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // Most art decodes in the right order of bytes already, and large pictures are costly to copy twice.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion finishes before reset frees the surface it reads from.
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!loaded) return std::nullopt;
    }
    Bitmap bitmap{loaded->w, loaded->h, {}};
    bitmap.Bytes.reserve(static_cast<std::size_t>(bitmap.Pitch()) * bitmap.Height);
    const auto* rows = static_cast<const std::uint8_t*>(loaded->pixels);
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * loaded->pitch;
        // SDL may pad its rows, so they are copied one by one and the padding is left out.
        bitmap.Bytes.insert(bitmap.Bytes.end(), row, row + bitmap.Pitch());
    }
    return bitmap;
}

// Reads the first 24 bytes and decodes no pixels, so a file can have a size here and still fail in
// ReadPng.
std::optional<std::pair<int, int>> Bitmap::PngSize(const std::filesystem::path& file) {
    // The signature, then the header chunk's length and name, then its width and height.
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t SizeAt = 16;
    std::array<char, SizeAt + 8> head{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(head.data(), head.size()) ||
        std::string_view(head.data(), Signature.size()) != Signature ||
        std::string_view(head.data() + SizeAt - 4, 4) != "IHDR") {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t index = at; index < at + 4; ++index)
            value = value << 8U | static_cast<std::uint8_t>(head[index]);
        return value;
    };
    constexpr std::uint32_t Largest = 1U << 15U;
    const std::uint32_t width = number(SizeAt);
    const std::uint32_t height = number(SizeAt + 4);
    // The upper limit, 32768, also makes the casts to int below lossless.
    if (width == 0 || height == 0 || width > Largest || height > Largest) return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

bool Bitmap::WritePng(const std::filesystem::path& file) const {
    // SDL wants a pointer it may write through, which a const method cannot give from Bytes. The
    // surface borrows this copy, so the copy is declared first and outlives it.
    std::vector<std::uint8_t> bytes = Bytes;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), Width, Height, 32, Pitch(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Color Bitmap::At(int x, int y) const {
    // `at` throws for an index beyond the end of Bytes.
    const auto channel = [&](int index) { return static_cast<float>(Bytes.at(Offset(x, y) + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

int Bitmap::ShrunkSide(int side, float factor) {
    // Rounds up and never gives zero or more than the old side: 101 at 0.5 is 51, a tiny factor
    // gives 1, and a factor of 2 gives 101. `side` must be at least 1, or the bounds of the clamp
    // would cross.
    return std::clamp(Truncate(std::ceil(1.0 * side * factor)), 1, side);
}

Bitmap Bitmap::Shrunk(float factor) const {
    Bitmap shrunk = Blank(ShrunkSide(Width, factor), ShrunkSide(Height, factor));
    ShrinkInto(shrunk, 0, shrunk.Height);
    return shrunk;
}

// The size of `shrunk` sets the scale, and its Bytes must already be allocated. The working rows
// are local, so calls for separate bands share nothing that they write.
void Bitmap::ShrinkInto(Bitmap& shrunk, int first, int end) const {
    const auto columns = Footprints(Width, shrunk.Width);
    const auto rows = Footprints(Height, shrunk.Height);
    // Across each old row, then down: the weights of averaging pixel by pixel, at a fraction of the work.
    const std::size_t channels = static_cast<std::size_t>(shrunk.Width) * PixelBytes;
    std::vector<float> weighted(static_cast<std::size_t>(Width) * PixelBytes);
    std::vector<float> across(channels);
    std::vector<float> down(channels);
    // No row has been averaged yet.
    int acrossRow = -1;
    std::uint8_t* target = shrunk.Bytes.data() + shrunk.Offset(0, first);
    for (int index = first; index < end; ++index) {
        const Footprint& row = rows[index];
        std::ranges::fill(down, 0.0F);
        int y = row.First;
        for (const float share : row.Shares) {
            // Neighbouring new rows share the old row at their border.
            if (y != acrossRow) AverageAcross(*this, acrossRow = y, columns, across, weighted);
            for (std::size_t channel = 0; channel < channels; ++channel)
                down[channel] += share * across[channel];
            ++y;
        }
        for (std::size_t channel = 0; channel < channels; channel += PixelBytes) {
            // Never zero, because even a clear pixel has a small weight. Opaque red averaged half
            // and half with clear blue gives weights of about 127.5, so alpha becomes 128, while
            // the red stays 255 and the blue rounds to 0.
            const float weights = down[channel + 3];
            *target++ = ToByte(down[channel] / weights);
            *target++ = ToByte(down[channel + 1] / weights);
            *target++ = ToByte(down[channel + 2] / weights);
            *target++ = ToByte(weights);
        }
    }
}

void Bitmap::Recolor(const Material& material, int first, int end) {
    // Art has few colours, and the new colour depends on the old one alone: each is worked out once.
    struct Remembered {
        std::uint32_t Old = 0;
        std::array<std::uint8_t, 3> New{};
    };
    constexpr std::uint32_t Slots = 4096;
    std::vector<Remembered> remembered(Slots);
    // Alpha is neither part of the key nor written back. This holds as long as Recolored works out
    // red, green and blue without it.
    for (std::size_t offset = Offset(0, first); offset < Offset(0, end); offset += PixelBytes) {
        std::uint8_t* pixel = &Bytes[offset];
        // The extra top bit keeps the key from being 0, so black does not match a slot that is
        // still empty.
        const std::uint32_t old = pixel[0] | pixel[1] << 8U | pixel[2] << 16U | 1U << 24U;
        // The shift leaves 12 bits, one value for each of the 4096 slots. Two colours that share a
        // slot replace each other, which costs time but does not change the result.
        Remembered& slot = remembered[(old * 2654435761U) >> 20U & (Slots - 1)];
        if (slot.Old != old) {
            const auto channel = [pixel](int index) { return static_cast<float>(pixel[index]) / 255; };
            const Color color = Recolored({channel(0), channel(1), channel(2), channel(3)}, material);
            slot = {old, {ToByte(color.R * 255), ToByte(color.G * 255), ToByte(color.B * 255)}};
        }
        std::copy(slot.New.begin(), slot.New.end(), pixel);
    }
}

}  // namespace Engine
