// A picture of the content, by key. This is only its description: the pixels are read by the Display
// when it first draws them, so a game without a display never touches them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

namespace Engine {

/// Art units are those of the drawings, and of the interface at its reference size.
constexpr float ArtUnitsPerWorldUnit = 128;

struct Sprite {
    std::string Name;
    /// In art units, like the pivot and the border.
    Vec2 Size;
    /// From the bottom left.
    Vec2 Pivot;
    /// What a nine-slice does not stretch.
    Margins Border;
    std::filesystem::path File;
    /// Tells the picture apart in the display's cache.
    std::size_t FileHash = 0;

    static std::shared_ptr<const Sprite> Load(const std::string& key);

    /// Around the pivot.
    Rect Bounds() const { return {-Pivot, Size - Pivot}; }
    bool HasBorder() const { return Border.Left + Border.Top + Border.Right + Border.Bottom > 0; }
};

}  // namespace Engine
