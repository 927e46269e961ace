/*
 * Draws a sprite, or a plain colour, into the object's rectangle and tells layouts how much room
 * the picture wants. Draw settles first which sprite to show, then the area it covers, then the
 * way to fill that area. SetDimmed only changes state that Draw reads, while measuring keeps to
 * the regular sprite, so a disabled look does not shift a layout.
 */
#include "engine/ui/image.h"

#include "engine/core/fields.h"

namespace Engine {
namespace {

const Material& Grey() {
    // The paint holds a pointer to this material, so it is a static that outlives the call.
    static const Material Effect = [] {
        Material material;
        material.Kind = MaterialKind::Grayscale;
        return material;
    }();
    return Effect;
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", sprite_);
    fields("Mode", Mode);
    fields("PreserveAspect", PreserveAspect);
    fields("BorderScale", BorderScale);
    fields("FillAmount", FillAmount);
    fields("FillFrom", FillFrom);
}

void Image::Draw(Painter& painter) const {
    const RectTransform* rect = GetRect();
    if (rect == nullptr || rect->LocalRect().IsEmpty()) return;
    const Affine& toWorld = rect->LocalToWorld();

    const Sprite* sprite = standIn_ ? standIn_.Get() : sprite_.Get();
    if (sprite == nullptr) {
        // Alpha is left out of the comparison, so a half transparent white draws nothing either.
        if (GetColor().WithAlpha(1) != Color{}) painter.DrawRect(toWorld, rect->LocalRect(), GetColor());
        return;
    }

    Paint paint = GetPaint();
    if (dimmed_ && !standIn_) paint.Effect = &Grey();
    const Rect area = AreaFor(*sprite);
    if (Mode == ImageMode::Filled) {
        const Rect part = FilledPart();
        // The same fractions cut the area and the picture, so nothing is squeezed: a quarter from
        // the left of an area 200 wide covers its first 50 with the sprite's left quarter.
        const Rect filled{area.Min + area.Size() * part.Min, area.Min + area.Size() * part.Max};
        painter.DrawSprite(*sprite, toWorld, filled, paint, part);
    } else if (Mode == ImageMode::Tiled) {
        painter.DrawTiled(*sprite, toWorld, area, paint, sprite->Size * BorderScale);
    } else if (Mode == ImageMode::Auto && sprite->HasBorder() && !PreserveAspect) {
        painter.DrawSliced(*sprite, toWorld, area, paint, BorderScale);
    } else {
        painter.DrawSprite(*sprite, toWorld, area, paint);
    }
}

/// A nine-slice is a backing for something else, and only asks for its border.
Extent Image::Measure(Axis axis) const {
    if (!sprite_) return {};
    const Margins& border = sprite_->Border;
    const Vec2 frame = Vec2(border.Left + border.Right, border.Top + border.Bottom) * BorderScale;
    // Borders of 12 and 8 at scale 1 ask for a width of 20. The least and flexible sizes stay
    // negative, which is no opinion.
    return {.Preferred = sprite_->HasBorder() ? frame[axis] : sprite_->Size[axis]};
}

void Image::SetNativeSize() {
    if (sprite_ && GetRect() != nullptr) GetRect()->SetSize(sprite_->Size);
}

void Image::SetDimmed(bool dimmed, Asset<Sprite> standIn) {
    dimmed_ = dimmed;
    standIn_ = dimmed ? std::move(standIn) : nullptr;
}

Rect Image::AreaFor(const Sprite& sprite) const {
    const Rect whole = GetRect()->LocalRect();
    if (!PreserveAspect) return whole;
    // The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 rectangle could grow by 2 or 4,
    // and is drawn 200 by 100.
    const Vec2 fit = whole.Size() / sprite.Size;
    const Vec2 half = sprite.Size * std::min(fit.x, fit.y) / 2.0F;
    return {whole.Center() - half, whole.Center() + half};
}

Rect Image::FilledPart() const {
    const Axis axis = FillFrom == Side::Left || FillFrom == Side::Right ? AxisX : AxisY;
    Rect part{{0, 0}, {1, 1}};
    if (FillFrom == Side::Left || FillFrom == Side::Bottom) {
        part.Max[axis] = Clamp01(FillAmount);
    } else {
        // From the right or top the far edge stays at 1 and the near one moves: 0.25 shows the
        // stretch from 0.75 to 1.
        part.Min[axis] = 1 - Clamp01(FillAmount);
    }
    return part;
}

}  // namespace Engine
