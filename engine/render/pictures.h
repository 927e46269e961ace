// The sprites' pixels and textures, made when first drawn and kept for as long as the Display that owns
// this. A sprite drawn small is given a copy shrunk to about that size, which keeps its edges smooth. Small
// copies share large textures, so that a screen of icons and panels goes to the graphics library in a few
// batches rather than one for each picture.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/bitmap.h"
#include "engine/render/material.h"

namespace Engine {

class Pictures {
public:
    /// Where a copy lies: its texture, and its part of that in fractions from the bottom left.
    struct Placed {
        SDL_Texture* Texture = nullptr;
        Rect Part{{0, 0}, {1, 1}};

        /// `part`, in fractions of the picture, as fractions of the texture.
        Rect Within(const Rect& part) const {
            return {Part.Min + part.Min * Part.Size(), Part.Min + part.Max * Part.Size()};
        }
    };

    explicit Pictures(Batch& batch) : batch_(batch) {}

    /// `scale` is screen pixels to the art unit. No texture, with one error line, if the file cannot be read.
    Placed Get(const Sprite& sprite, const Material* material, float scale);

private:
    /// What tells the copies of one picture apart.
    struct Look {
        int Level = 0;
        MaterialKind Kind = MaterialKind::Plain;
        float Hue = 0;
        float Saturation = 1;
        float Value = 1;

        bool operator==(const Look&) const = default;
    };

    struct Copy {
        Look Made;
        /// Null for a copy on a shared page.
        Texture Own;
        Placed Where;
    };

    struct Picture {
        std::optional<Bitmap> Source;
        std::vector<Copy> Copies;
    };

    Picture& Read(const Sprite& sprite);
    Copy Make(const Look& look, const Bitmap& pixels);
    /// Null texture if the copy is too large to share, or the device refuses a page.
    Placed Share(const Bitmap& pixels);

    Batch& batch_;
    std::unordered_map<std::size_t, Picture> pictures_;
    std::vector<Texture> pages_;
    /// Where the next copy goes on the last page, which is filled in rows from its top left.
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

}  // namespace Engine
