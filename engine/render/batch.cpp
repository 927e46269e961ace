/*
 * Gathers quads as triangles and draws them run by run through SDL. AddQuad turns each quad into
 * six vertices and opens a new run when the brush changes. Flush submits the runs in the order
 * they were added and then empties both lists. Begin must come first, because the screen height it
 * stores is used to flip y, and because it writes the waiting pixels before the new frame is
 * drawn.
 */
#include "engine/render/batch.h"

#include <SDL.h>

#include "engine/render/bitmap.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(fraction) * 255));
}

int ToPixel(float position) {
    return Truncate(std::round(position));
}

void Write(SDL_Texture* texture, int x, int y, const Bitmap& pixels) {
    const SDL_Rect area{x, y, pixels.Width, pixels.Height};
    SDL_UpdateTexture(texture, &area, pixels.Bytes.data(), pixels.Pitch());
}

}  // namespace

Texture Batch::MakeTexture(const Bitmap& pixels) const {
    SDL_Texture* created = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width, pixels.Height);
    if (created == nullptr) return nullptr;
    // From here the last holder to let go destroys the texture.
    Texture texture(created, SDL_DestroyTexture);
    SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
    // Nothing has drawn with a new texture yet, so it can be filled at once.
    Write(created, 0, 0, pixels);
    return texture;
}

void Batch::Upload(const Texture& texture, int x, int y, Bitmap pixels) {
    // The entry shares ownership, so the texture lives until its pixels are written. Entries are
    // written in order, so a later one wins where they overlap.
    waiting_.push_back({texture, x, y, std::move(pixels)});
}

void Batch::Begin(float screenHeight) {
    for (const Waiting& waiting : waiting_) Write(waiting.Target.get(), waiting.X, waiting.Y, waiting.Pixels);
    // Quads are not cleared here: a frame has to end in Flush or Discard before the next begins.
    waiting_.clear();
    screenHeight_ = screenHeight;
}

void Batch::AddQuad(const Brush& brush, const Affine& toScreen, const Rect& area, const Rect& part,
                    Color color) {
    // Comparing with the last run alone keeps the painting order. Brushes A, A, B, A give runs
    // that start at vertices 0, 12 and 18. The brush holds a bare pointer, so its texture must
    // live until Flush.
    if (runs_.empty() || brush != runs_.back().With) runs_.push_back({brush, vertices_.size()});
    const std::array tint{ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 point = toScreen.Apply({x, y});
        // SDL counts y downwards. With a height of 600, y 100 becomes 500, and v is turned over in
        // the same way.
        return Vertex{{point.x, screenHeight_ - point.y}, {u, 1 - v}, tint};
    };
    const Vertex bottomLeft = corner(area.Min.x, area.Min.y, part.Min.x, part.Min.y);
    const Vertex bottomRight = corner(area.Max.x, area.Min.y, part.Max.x, part.Min.y);
    const Vertex topRight = corner(area.Max.x, area.Max.y, part.Max.x, part.Max.y);
    const Vertex topLeft = corner(area.Min.x, area.Max.y, part.Min.x, part.Max.y);
    // Two triangles that share the diagonal from bottom left to top right.
    vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

void Batch::Flush() {
    for (std::size_t index = 0; index < runs_.size(); ++index)
        Submit(runs_[index], index + 1 < runs_.size() ? runs_[index + 1].First : vertices_.size());
    Discard();
}

void Batch::Discard() {
    runs_.clear();
    vertices_.clear();
}

void Batch::Submit(const Run& run, std::size_t end) const {
    const Brush& brush = run.With;
    const Rect& area = brush.Clip;
    const int left = ToPixel(area.Min.x);
    const int top = ToPixel(screenHeight_ - area.Max.y);
    // The sides are differences of rounded edges, so neighbouring clips meet without a gap. From x
    // 10.4 to 20.6 the edges are 10 and 21, and the width 11.
    const SDL_Rect clip{left, top, ToPixel(area.Max.x) - left, ToPixel(screenHeight_ - area.Min.y) - top};
    // An empty rectangle would switch clipping off.
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    const SDL_BlendMode blend = brush.Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    // SDL blends textured triangles by the texture's own mode and plain ones by the renderer's, so
    // both are set.
    if (brush.Picture != nullptr) SDL_SetTextureBlendMode(brush.Picture, blend);

    const Vertex& first = vertices_[run.First];
    constexpr int Stride = sizeof(Vertex);
    // The three pointers lead into the first vertex, and the stride steps over whole vertices.
    // Without indices, each three in a row make a triangle.
    SDL_RenderGeometryRaw(renderer_, brush.Picture, &first.Position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(first.Tint.data()), Stride, &first.Texel.x,
                          Stride, static_cast<int>(end - run.First), nullptr, 0, 0);
}

}  // namespace Engine
