// Pixels in main memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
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
    static std::optional<Bitmap> ReadPng(const std::filesystem::path& file);
    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

    int Pitch() const { return Width * PixelBytes; }
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * Width + x) * PixelBytes; }
    /// From the top left.
    Color At(int x, int y) const;

    /// Each new pixel is the mean of the area it covers. `factor` is at most 1.
    Bitmap Shrunk(float factor) const;
    void Recolor(const Material& material);
};

}  // namespace Engine
