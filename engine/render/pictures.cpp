#include "engine/render/pictures.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {
namespace {

/// Each level is this much smaller than the last. Halving would leave a choice between blurred and jagged.
constexpr float LevelStep = std::numbers::sqrt2_v<float> / 2;
constexpr int LastLevel = 7;
/// With fewer screen pixels to a texel than this, the filter starts to skip texels.
constexpr float LeastSmoothScale = 0.62F;
constexpr int PageSide = 1024;
/// Larger copies keep textures of their own; few pictures are drawn that large.
constexpr int MostSharedSide = 256;
/// Each copy on a page is framed by a repeat of its own edge pixels, so that the filter, which reads a texel
/// beyond the edge, finds what it would find at the edge of a texture of its own.
constexpr int Frame = 1;

Bitmap Framed(const Bitmap& pixels) {
    Bitmap framed = Bitmap::Blank(pixels.Width + 2 * Frame, pixels.Height + 2 * Frame);
    for (int y = 0; y < framed.Height; ++y) {
        const int fromY = std::clamp(y - Frame, 0, pixels.Height - 1);
        for (int x = 0; x < framed.Width; ++x) {
            const int fromX = std::clamp(x - Frame, 0, pixels.Width - 1);
            std::copy_n(pixels.Bytes.begin() + static_cast<std::ptrdiff_t>(pixels.Offset(fromX, fromY)),
                        Bitmap::PixelBytes,
                        framed.Bytes.begin() + static_cast<std::ptrdiff_t>(framed.Offset(x, y)));
        }
    }
    return framed;
}

int LevelFor(float pixelsPerTexel) {
    int level = 0;
    for (; pixelsPerTexel < LeastSmoothScale && level < LastLevel; ++level) pixelsPerTexel /= LevelStep;
    return level;
}

}  // namespace

Pictures::Placed Pictures::Get(const Sprite& sprite, const Material* material, float scale) {
    Picture& picture = Read(sprite);
    if (!picture.Source) return {};

    const int level = LevelFor(scale * sprite.Size.x / static_cast<float>(picture.Source->Width));
    const bool recolors = material != nullptr && material->Kind != MaterialKind::Plain &&
                          material->Kind != MaterialKind::Scroll;
    const Look look = recolors
                          ? Look{level, material->Kind, material->Hue, material->Saturation, material->Value}
                          : Look{level};
    for (const Copy& copy : picture.Copies) {
        if (copy.Made == look) return copy.Where;
    }

    Bitmap pixels =
        level == 0 ? *picture.Source : picture.Source->Shrunk(std::pow(LevelStep, static_cast<float>(level)));
    if (recolors) pixels.Recolor(*material);
    return picture.Copies.emplace_back(Make(look, pixels)).Where;
}

Pictures::Copy Pictures::Make(const Look& look, const Bitmap& pixels) {
    if (const Placed shared = Share(pixels); shared.Texture != nullptr) return {look, nullptr, shared};
    Texture own = batch_.MakeTexture(pixels);
    SDL_Texture* texture = own.get();
    return {look, std::move(own), {texture}};
}

Pictures::Placed Pictures::Share(const Bitmap& pixels) {
    if (pixels.Width > MostSharedSide || pixels.Height > MostSharedSide || pixels.Bytes.empty()) return {};
    Bitmap framed = Framed(pixels);
    if (x_ + framed.Width > PageSide) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    if (pages_.empty() || y_ + framed.Height > PageSide) {
        Texture page = batch_.MakeTexture(Bitmap::Blank(PageSide, PageSide));
        if (!page) return {};
        pages_.push_back(std::move(page));
        x_ = y_ = rowHeight_ = 0;
    }
    const auto side = static_cast<float>(PageSide);
    const Vec2 bottomLeft(x_ + Frame, PageSide - y_ - framed.Height + Frame);
    const int width = framed.Width;
    rowHeight_ = std::max(rowHeight_, framed.Height);
    batch_.Upload(pages_.back(), x_, y_, std::move(framed));
    x_ += width;
    return {pages_.back().get(),
            {bottomLeft / side, (bottomLeft + Vec2(pixels.Width, pixels.Height)) / side}};
}

Pictures::Picture& Pictures::Read(const Sprite& sprite) {
    const auto [entry, isNew] = pictures_.try_emplace(sprite.FileHash);
    if (isNew) {
        entry->second.Source = Bitmap::ReadPng(sprite.File);
        if (!entry->second.Source) Log::Error("Cannot read the picture {}", sprite.File.string());
    }
    return entry->second;
}

}  // namespace Engine
