#include "engine/render/pictures.h"

#include "engine/core/log.h"

namespace Engine {
namespace {

/// Each level is this much smaller than the last. Halving would leave a choice between blurred and jagged.
constexpr float LevelStep = std::numbers::sqrt2_v<float> / 2;
constexpr int LastLevel = 7;
/// With fewer screen pixels to a texel than this, the filter starts to skip texels.
constexpr float LeastSmoothScale = 0.62F;

int LevelFor(float pixelsPerTexel) {
    int level = 0;
    for (; pixelsPerTexel < LeastSmoothScale && level < LastLevel; ++level) pixelsPerTexel /= LevelStep;
    return level;
}

}  // namespace

SDL_Texture* Pictures::Get(const Sprite& sprite, const Material* material, float scale) {
    Picture& picture = Read(sprite);
    if (!picture.Source) return nullptr;

    const int level = LevelFor(scale * sprite.Size.x / static_cast<float>(picture.Source->Width));
    const bool recolors = material != nullptr && material->Kind != MaterialKind::Plain &&
                          material->Kind != MaterialKind::Scroll;
    const Look look = recolors
                          ? Look{level, material->Kind, material->Hue, material->Saturation, material->Value}
                          : Look{level};
    for (const auto& [made, texture] : picture.Copies) {
        if (made == look) return texture.get();
    }

    Bitmap pixels =
        level == 0 ? *picture.Source : picture.Source->Shrunk(std::pow(LevelStep, static_cast<float>(level)));
    if (recolors) pixels.Recolor(*material);
    return picture.Copies.emplace_back(look, batch_.MakeTexture(pixels)).second.get();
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
