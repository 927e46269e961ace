/*
 * Finds what is on show and what a tap would reach by walking the scene from its root. Texts and
 * tappable objects both pass through VisibleBounds, which rules out what cannot be seen and then
 * cuts the bounds to the canvas clip. For tappable objects the middle of what remains is sent
 * through TapReceiver, so they are listed only if the hit test leads back to them.
 */
#include "engine/ui/inspection.h"

#include "engine/input/collider.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace Engine::Inspection {
namespace {

// The first kind of bounds found decides. A RectTransform's world bounds are taken as screen
// pixels already, while those of a collider or sprite go through the main camera's view.
Rect ScreenBounds(const GameObject& object) {
    if (const RectTransform* rect = object.GetRect()) return rect->WorldBounds();
    if (const auto* collider = object.Get<Collider>())
        return Camera::MainView().Bounds(collider->WorldBounds());
    if (const auto* sprite = object.Get<SpriteRenderer>()) {
        // A sprite renderer without bounds falls through to the object's position.
        if (const auto bounds = sprite->WorldBounds()) return Camera::MainView().Bounds(*bounds);
    }
    const Vec2 point = Camera::MainView().Apply(object.GetTransform().Position());
    // One pixel to each side gives the point an area of 2 by 2.
    return {point - 1.0F, point + 1.0F};
}

bool CanBeSeen(const GameObject& object) {
    const Vec2 scale = object.GetTransform().WorldScale();
    const bool lacksCanvas = object.GetRect() != nullptr && Canvas::Of(object) == nullptr;
    // A sprite seen only through its shape counts as gone once it is faded out.
    const bool bySprite = object.GetRect() == nullptr && object.Get<Collider>() == nullptr;
    const auto* sprite = bySprite ? object.Get<SpriteRenderer>() : nullptr;
    const bool fadedOut = sprite != nullptr && (!sprite->IsEnabled() || sprite->Alpha() <= 0);
    return object.ActiveInHierarchy() && scale.x != 0 && scale.y != 0 && !lacksCanvas && !fadedOut;
}

void AddText(std::vector<Item>& items, const Drawable& text, const RichText& content, Vec2 box) {
    // This is the drawable's own alpha; that of the canvas state is checked in VisibleBounds.
    if (!text.IsActiveAndEnabled() || text.Alpha() <= 0 || content.Markup.empty()) return;
    if (const auto bounds = VisibleBounds(text.Owner())) {
        items.push_back({&text.Owner(), *bounds, content.PlainText(), content.Layout(box).Overflows()});
    }
}

}  // namespace

GameObject* TapReceiver(Vec2 screenPoint) {
    const PointerTarget target = PointerTarget::At(screenPoint);
    if (target.Handler != nullptr) return target.Handler;
    return target.World != nullptr ? target.World : target.Hit;
}

std::optional<Rect> VisibleBounds(const GameObject& object) {
    if (!CanBeSeen(object)) return std::nullopt;
    const CanvasState state = Canvas::StateOf(object);
    // Rectangles that miss each other come out with a negative size: a span of 0 to 100 clipped to
    // 150 to 300 runs from 150 to 100, which is -50.
    const Rect shown = ScreenBounds(object).Intersection(state.Clip);
    // A text may hang from a rectangle of no size, so only a negative size means that nothing is left.
    if (state.Alpha <= 0 || shown.Size().x < 0 || shown.Size().y < 0) return std::nullopt;
    return shown;
}

std::vector<Item> VisibleTexts() {
    std::vector<Item> items;
    for (const Drawable* drawable : Scenes::Root().GetAllInChildren<Drawable>()) {
        if (const auto* text = dynamic_cast<const Text*>(drawable);
            text != nullptr && text->GetRect() != nullptr) {
            // The box decides whether the text overflows: an interface text is held to its
            // rectangle, a world text to its own Box.
            AddText(items, *text, text->Content, text->GetRect()->Size());
        } else if (const auto* worldText = dynamic_cast<const WorldText*>(drawable)) {
            AddText(items, *worldText, worldText->Content, worldText->Box);
        }
    }
    return items;
}

std::vector<Item> Tappables() {
    std::vector<Item> items;
    for (const Transform* transform : Scenes::Root().GetAllInChildren<Transform>()) {
        GameObject& object = transform->Owner();
        if (object.Get<IPointerHandler>() == nullptr && object.Get<Collider>() == nullptr) continue;
        const auto bounds = VisibleBounds(object);
        // Only the middle is tried. An object covered there is left out even if its edge could
        // still be tapped, and so is one whose taps go to another object.
        if (!bounds || TapReceiver(bounds->Center()) != &object) continue;
        const auto* control = object.Get<Control>();
        // An object that is no Control has no switch to ask, so it counts as usable.
        items.push_back({&object, *bounds, {}, false, control == nullptr || control->IsUsable()});
    }
    return items;
}

}  // namespace Engine::Inspection
