#include "sdk/foundation/helpers/extensions.h"

#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

namespace {
using LogHelper::Caller;

bool Refuse(std::string_view warning, bool debugWarning, Caller caller = Caller::current()) {
    if (debugWarning) LogHelper::LogWarning(warning, caller);
    return false;
}

/// What is missing for a choice between two sprites; empty when nothing is.
std::string_view Missing(const Component* target, const Asset<Sprite>& onTrue, const Asset<Sprite>& onFalse) {
    if (target == nullptr) return "image";
    if (!onTrue) return "sprite on true parameter";
    return onFalse ? "" : "sprite on false condition";
}

std::string_view Missing(const Component* target, const Asset<Sprite>& sprite) {
    if (target == nullptr) return "image";
    return sprite ? "" : "sprite";
}

template <class Target>
bool Assign(Target* target, const Asset<Sprite>& sprite, std::string_view missing, bool debugWarning,
            Caller caller = Caller::current()) {
    if (!missing.empty()) {
        const char* kind = std::is_same_v<Target, Image> ? "image" : "SpriteRenderer";
        return Refuse(fmt::format("Unable to set {} sprite. Null {} instance", kind, missing), debugWarning,
                      caller);
    }
    target->SetSprite(sprite);
    return true;
}

/// The nine presets that are points, row by row from the top left.
constexpr int Points = 9;

Vec2 Point(int preset) {
    const int row = preset / 3;
    return {static_cast<float>(preset % 3) / 2, 1 - static_cast<float>(row) / 2};
}

std::optional<Rect> Anchors(AnchorPresets align) {
    switch (align) {
        case AnchorPresets::VerticalStretchLeft:
            return Rect{{0, 0}, {0, 1}};
        case AnchorPresets::VerticalStretchRight:
            return Rect{{1, 0}, {1, 1}};
        case AnchorPresets::VerticalStretchCenter:
            return Rect{{0.5F, 0}, {0.5F, 1}};
        case AnchorPresets::HorStretchTop:
            return Rect{{0, 1}, {1, 1}};
        case AnchorPresets::HorStretchMiddle:
            return Rect{{0, 0.5F}, {1, 0.5F}};
        case AnchorPresets::HorStretchBottom:
            return Rect{{0, 0}, {1, 0}};
        case AnchorPresets::StretchAll:
            return Rect{{0, 0}, {1, 1}};
        default:
            break;
    }
    const int preset = static_cast<int>(align);
    if (preset < 0 || preset >= Points) return std::nullopt;
    return Rect{Point(preset), Point(preset)};
}
}  // namespace

bool ImageExtension::SetSprite(Image* image, const Asset<Sprite>& sprite, bool debugWarning) {
    return Assign(image, sprite, Missing(image, sprite), debugWarning);
}

bool ImageExtension::SetSprite(Image* image, const Asset<Sprite>& spriteOnTrue,
                               const Asset<Sprite>& spriteOnFalse, bool condition, bool debugWarning) {
    return Assign(image, condition ? spriteOnTrue : spriteOnFalse,
                  Missing(image, spriteOnTrue, spriteOnFalse), debugWarning);
}

bool ImageExtension::SetColor(Image* image, Color color, bool debugWarning) {
    if (image == nullptr) return Refuse("Unable to set color to an image. Null image instance", debugWarning);
    image->SetColor(color);
    return true;
}

bool ImageExtension::SetColor(Image* image, Color colorOnTrue, Color colorOnFalse, bool condition,
                              bool debugWarning) {
    return SetColor(image, condition ? colorOnTrue : colorOnFalse, debugWarning);
}

bool SpriteRendererExtension::SetSprite(SpriteRenderer* renderer, const Asset<Sprite>& sprite,
                                        bool debugWarning) {
    return Assign(renderer, sprite, Missing(renderer, sprite), debugWarning);
}

bool SpriteRendererExtension::SetSprite(SpriteRenderer* renderer, const Asset<Sprite>& spriteOnTrue,
                                        const Asset<Sprite>& spriteOnFalse, bool condition,
                                        bool debugWarning) {
    return Assign(renderer, condition ? spriteOnTrue : spriteOnFalse,
                  Missing(renderer, spriteOnTrue, spriteOnFalse), debugWarning);
}

bool TransformExtension::SetScaleToZero(Transform* transform, bool debugWarning) {
    if (transform == nullptr) return Refuse("Unable to set scale. Null transform instance", debugWarning);
    transform->SetLocalScale(0);
    return true;
}

void RectTransformExtension::SetAnchor(RectTransform& rect, AnchorPresets align, int offsetX, int offsetY) {
    rect.SetAnchoredPosition({offsetX, offsetY});
    if (const auto anchors = Anchors(align)) rect.SetAnchors(anchors->Min, anchors->Max);
}

void RectTransformExtension::SetPivot(RectTransform& rect, PivotPresets preset) {
    const int index = static_cast<int>(preset);
    if (index >= 0 && index < Points) rect.SetPivot(Point(index));
}

}  // namespace TalwickSdk
