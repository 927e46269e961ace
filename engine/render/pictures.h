// The sprites' pixels and textures, made when first drawn and kept for as long as the Display that owns
// this. A sprite drawn small is given a copy shrunk to about that size, which keeps its edges smooth.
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
    explicit Pictures(const Batch& batch) : batch_(batch) {}

    /// `scale` is screen pixels to the art unit. Null, with one error line, if the file cannot be read.
    SDL_Texture* Get(const Sprite& sprite, const Material* material, float scale);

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

    struct Picture {
        std::optional<Bitmap> Source;
        std::vector<std::pair<Look, Texture>> Copies;
    };

    Picture& Read(const Sprite& sprite);

    const Batch& batch_;
    std::unordered_map<std::size_t, Picture> pictures_;
};

}  // namespace Engine
