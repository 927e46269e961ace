// How a picture is changed as it is drawn. A file under materials/, or a plain value made at run time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace Engine {

class Fields;

enum class MaterialKind {
    Plain,
    Grayscale,
    /// The drawing's colour alone, in the shape of the sprite.
    FlatTint,
    HueSaturationValue,
    /// Repeats the sprite along x, lays it on a plane and moves it.
    Scroll,
};

struct Material {
    MaterialKind Kind = MaterialKind::Plain;

    /// For HueSaturationValue: degrees to turn the hue by, and factors. Each distinct setting costs a
    /// copy of the picture, so these are not for tweening.
    float Hue = 0;
    float Saturation = 1;
    float Value = 1;

    /// For Scroll: where one unit along the strip's x and y goes.
    Vec2 Along{1, 0};
    Vec2 Across{0, 1};
    /// For Scroll: how far the strip travels for each unit of the renderer's scroll speed.
    float ScrollRate = 1;

    /// For a particle system: what to throw in place of its own sprites.
    std::vector<Asset<Sprite>> Sprites;

    /// Adds light instead of covering what is behind.
    bool Additive = false;

    static std::shared_ptr<const Material> Load(const std::string& key);
    void Describe(Fields& fields);
};

}  // namespace Engine
