// Pixels in main memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct Material;

/// Rows from the top, four bytes a pixel: red, green, blue and straight alpha.
struct Bitmap {
    static constexpr int PixelBytes = 4;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;

    static Bitmap Blank(int width, int height);
    /// On any thread.
    static std::optional<Bitmap> ReadPng(const std::filesystem::path& file);
    /// Width and height, from the file's header alone.
    static std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file);
    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

    int Pitch() const { return Width * PixelBytes; }
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * Width + x) * PixelBytes; }
    /// From the top left.
    Color At(int x, int y) const;

    /// Each new pixel is the mean of the area it covers. `factor` is at most 1.
    Bitmap Shrunk(float factor) const;
    /// The width or height that Shrunk gives.
    static int ShrunkSide(int side, float factor);
    /// Fills the rows from `first` up to `end` of `shrunk`, a smaller bitmap, as Shrunk would. Bands of rows
    /// may be filled at the same time.
    void ShrinkInto(Bitmap& shrunk, int first, int end) const;
    void Recolor(const Material& material) { Recolor(material, 0, Height); }
    /// The rows from `first` up to `end`.
    void Recolor(const Material& material, int first, int end);
};

}  // namespace Engine
