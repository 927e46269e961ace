// A sprite in the world.
#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

enum class SpriteMode { Stretched, Sliced, Tiled };

class SpriteRenderer final : public Drawable {
public:
    bool FlipX = false;
    bool FlipY = false;
    /// In world units; the sprite's own if absent. The pivot keeps its fraction of it.
    std::optional<Vec2> Size;
    /// How the sprite fills a size that is not its own. A Scroll material always tiles.
    SpriteMode Mode = SpriteMode::Tiled;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    /// The upright rectangle around the sprite as drawn, in world units; none without a sprite.
    std::optional<Rect> WorldBounds() const;

    const Asset<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(Asset<Sprite> sprite) { sprite_ = std::move(sprite); }

    /// For a Scroll material: local units along the strip per game second. A change makes no jump.
    float ScrollSpeed() const { return scrollSpeed_; }
    void SetScrollSpeed(float speed);
    /// Jumps into step with every other aligned strip of the same speed.
    void AlignScroll() { scrollOrigin_ = 0; }

private:
    int UpdateOrder() const override { return NeverUpdated; }
    double Scrolled() const;

    Asset<Sprite> sprite_;
    float scrollSpeed_ = 0;
    /// How far the strip would have been at game time 0, at the present speed.
    double scrollOrigin_ = 0;
};

}  // namespace Engine
