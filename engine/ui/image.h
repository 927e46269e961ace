// A sprite in the interface. Without one it is a plain rectangle of its colour, unless that is white: an
// icon that still waits for its picture shows nothing.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class ImageMode {
    /// Nine-slice if the sprite has a border, else simple.
    Auto,
    Simple,
    Tiled,
    /// Only FillAmount of the picture, from the side FillFrom.
    Filled,
};

enum class Side { Left, Right, Bottom, Top };

class Image final : public Graphic {
public:
    ImageMode Mode = ImageMode::Auto;
    /// Fits the whole picture in the middle of the rectangle, unsliced.
    bool PreserveAspect = false;
    /// Of a nine-slice's border, or of the tiles.
    float BorderScale = 1;
    float FillAmount = 1;
    Side FillFrom = Side::Left;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Extent Measure(Axis axis) const override;

    const Asset<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(Asset<Sprite> sprite) { sprite_ = std::move(sprite); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// For a control's disabled look: draws `standIn` in the sprite's place, or the sprite in grey.
    void SetDimmed(bool dimmed, Asset<Sprite> standIn = {});
    bool IsDimmed() const { return dimmed_; }

private:
    Rect AreaFor(const Sprite& sprite) const;
    Rect FilledPart() const;

    Asset<Sprite> sprite_;
    Asset<Sprite> standIn_;
    bool dimmed_ = false;
};

}  // namespace Engine
