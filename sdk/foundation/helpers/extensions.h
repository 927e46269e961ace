// Setters that tolerate a missing target: they change nothing, return false and, if asked, warn.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

namespace ImageExtension {
bool SetSprite(Image* image, const Asset<Sprite>& sprite, bool debugWarning = true);
/// Needs both sprites, whatever the condition.
bool SetSprite(Image* image, const Asset<Sprite>& spriteOnTrue, const Asset<Sprite>& spriteOnFalse,
               bool condition, bool debugWarning = true);
bool SetColor(Image* image, Color color, bool debugWarning = true);
bool SetColor(Image* image, Color colorOnTrue, Color colorOnFalse, bool condition, bool debugWarning = true);
}  // namespace ImageExtension

namespace SpriteRendererExtension {
bool SetSprite(SpriteRenderer* renderer, const Asset<Sprite>& sprite, bool debugWarning = true);
bool SetSprite(SpriteRenderer* renderer, const Asset<Sprite>& spriteOnTrue,
               const Asset<Sprite>& spriteOnFalse, bool condition, bool debugWarning = true);
}  // namespace SpriteRendererExtension

namespace TransformExtension {
bool SetScaleToZero(Transform* transform, bool debugWarning = true);
}  // namespace TransformExtension

// clang-format off
enum class AnchorPresets {
    TopLeft, TopCenter, TopRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    BottomLeft, BottomCenter, BottomRight,
    VerticalStretchLeft, VerticalStretchRight, VerticalStretchCenter,
    HorStretchTop, HorStretchMiddle, HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft, TopCenter, TopRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    BottomLeft, BottomCenter, BottomRight,
};
// clang-format on

/// A value that is no preset leaves the anchors, or the pivot, as they are.
namespace RectTransformExtension {
void SetAnchor(RectTransform& rect, AnchorPresets align, int offsetX = 0, int offsetY = 0);
void SetPivot(RectTransform& rect, PivotPresets preset);
}  // namespace RectTransformExtension

}  // namespace TalwickSdk
