/*
 * Draws a sprite whole, sliced, tiled or as a strip that scrolls with game time. Draw and
 * WorldBounds work out the same flips and stretched area, so a change to one belongs in the other.
 * Scrolling keeps no per-frame state: the distance follows from the clock, an origin and the
 * speed.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("Sprite", sprite_);
    fields("FlipX", FlipX);
    fields("FlipY", FlipY);
    fields("Size", Size);
    fields("Mode", Mode);
    fields("ScrollSpeed", scrollSpeed_);
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite_) return;
    const Sprite& sprite = *sprite_;
    const Paint paint = GetPaint();
    const Affine toWorld = ArtToWorld() * Affine{{FlipX ? -1 : 1, 0}, {0, FlipY ? -1 : 1}, {}};
    // Size goes from world to art units, then becomes a factor: 200 by 50 art units over a 100 by
    // 100 sprite give 2 and 0.5.
    const Vec2 stretch = Size ? *Size / ArtScale() / sprite.Size : Vec2{1, 1};
    const Rect area{sprite.Bounds().Min * stretch, sprite.Bounds().Max * stretch};

    if (paint.Effect != nullptr && paint.Effect->Kind == MaterialKind::Scroll) {
        const double travelled = Scrolled() * paint.Effect->ScrollRate / ArtScale();
        // The remainder is taken in double, before the narrowing, so a long run keeps its
        // precision: 1030 on a picture 256 wide gives 6.
        const auto offset = static_cast<float>(std::fmod(travelled, sprite.Size.x));
        painter.DrawTiled(sprite, toWorld * Affine{paint.Effect->Along, paint.Effect->Across, {}}, area,
                          paint, {sprite.Size.x, area.Size().y}, {offset, 0});
    } else if (!Size || Mode == SpriteMode::Stretched) {
        painter.DrawSprite(sprite, toWorld, area, paint);
    } else if (Mode == SpriteMode::Sliced) {
        painter.DrawSliced(sprite, toWorld, area, paint);
    } else {
        painter.DrawTiled(sprite, toWorld, area, paint, sprite.Size);
    }
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
    if (!sprite_) return std::nullopt;
    const Sprite& sprite = *sprite_;
    const Vec2 stretch = Size ? *Size / ArtScale() / sprite.Size : Vec2{1, 1};
    const Affine toWorld = ArtToWorld() * Affine{{FlipX ? -1 : 1, 0}, {0, FlipY ? -1 : 1}, {}};
    return toWorld.Bounds({sprite.Bounds().Min * stretch, sprite.Bounds().Max * stretch});
}

void SpriteRenderer::SetScrollSpeed(float speed) {
    // Must come before the speed changes, since Scrolled reads the old one. At time 10, going from
    // speed 2 to 5 with origin 0 gives 20 - 50 = -30, and -30 + 50 is still 20.
    scrollOrigin_ = Scrolled() - speed * Time::Now();
    scrollSpeed_ = speed;
}

double SpriteRenderer::Scrolled() const {
    return scrollOrigin_ + scrollSpeed_ * Time::Now();
}

}  // namespace Engine
