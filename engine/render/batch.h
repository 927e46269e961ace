// The only code that hands triangles and textures to the graphics library. It gathers quads for as long as
// their texture, blending and clip stay the same. The Display owns it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct Bitmap;

/// Must not outlive the Display.
using Texture = std::shared_ptr<SDL_Texture>;

class Batch {
public:
    struct Brush {
        /// Null paints plain colour.
        SDL_Texture* Picture = nullptr;
        bool Additive = false;
        Rect Clip;

        bool operator==(const Brush&) const = default;
    };

    explicit Batch(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Null if the device refuses it.
    Texture MakeTexture(const Bitmap& pixels) const;
    /// `x` and `y` are from the texture's top left.
    static void Upload(const Texture& texture, int x, int y, const Bitmap& pixels);

    void Begin(float screenHeight) { screenHeight_ = screenHeight; }
    /// `part` is in fractions of the picture from its bottom left.
    void AddQuad(const Brush& brush, const Affine& toScreen, const Rect& area, const Rect& part, Color color);
    void Flush();

private:
    struct Vertex {
        Vec2 Position;
        Vec2 Texel;
        std::array<std::uint8_t, 4> Tint;
    };

    SDL_Renderer* renderer_;
    float screenHeight_ = 0;
    Brush brush_;
    std::vector<Vertex> vertices_;
};

}  // namespace Engine
