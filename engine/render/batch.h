// The only code that hands triangles and textures to the graphics library. It gathers quads for as long as
// their texture, blending and clip stay the same. The Display owns it.
//
// A frame's quads reach the graphics library together, at Flush, so that a frame can be gathered again from
// the start. Pixels written into a shared texture are held back until the next frame begins: writing into a
// texture that the library is still to draw with makes it finish everything drawn so far first, which costs
// about as much as a whole frame each time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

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
    /// `x` and `y` are from the texture's top left. The pixels reach the texture when the next frame begins.
    void Upload(const Texture& texture, int x, int y, Bitmap pixels);
    /// Whether pixels are waiting for the next frame.
    bool IsWaiting() const { return !waiting_.empty(); }

    /// Writes the waiting pixels, then starts a frame.
    void Begin(float screenHeight);
    /// `part` is in fractions of the picture from its bottom left.
    void AddQuad(const Brush& brush, const Affine& toScreen, const Rect& area, const Rect& part, Color color);
    /// Hands the frame's quads to the graphics library.
    void Flush();
    /// Forgets the frame's quads.
    void Discard();

private:
    struct Vertex {
        Vec2 Position;
        Vec2 Texel;
        std::array<std::uint8_t, 4> Tint;
    };

    struct Waiting {
        Texture Target;
        int X = 0;
        int Y = 0;
        Bitmap Pixels;
    };

    /// Quads in a row with the same brush, from its first vertex to the next run's.
    struct Run {
        Brush With;
        std::size_t First = 0;
    };

    void Submit(const Run& run, std::size_t end) const;

    SDL_Renderer* renderer_;
    std::vector<Waiting> waiting_;
    float screenHeight_ = 0;
    std::vector<Run> runs_;
    std::vector<Vertex> vertices_;
};

}  // namespace Engine
