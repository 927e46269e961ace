/*
 * Draws and hit-tests interface trees with one shared rule. A CanvasState starts as the whole
 * screen, and Enter folds in each object's modifiers on the way down, so a child gets the sum of
 * what is above it. Drawing goes parent first and children in order; hit-testing goes exactly the
 * other way, so the topmost picture gets the touch. FitScreen keeps the outermost canvas matched
 * to the screen, which lets world positions serve as pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/core/fields.h"
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

CanvasState WholeScreen() {
    CanvasState state;
    state.Clip = {{}, Screen::Size()};
    return state;
}

// Needed apart from the modifiers, because Enter passes over disabled components and a disabled
// canvas must still have an effect.
bool IsSwitchedOff(const Component& component) {
    return !component.IsEnabled() && dynamic_cast<const Canvas*>(&component) != nullptr;
}

// Works on its own copy of the state, so what one child changes never reaches its siblings.
CanvasState Enter(const GameObject& object, CanvasState state) {
    for (const auto& component : object.Components()) {
        if (IsSwitchedOff(*component)) {
            state.Alpha = 0;
            state.TakesHits = false;
        }
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* modifier = dynamic_cast<const ICanvasModifier*>(component.get())) {
            modifier->Modify(state);
        }
    }
    return state;
}

void Apply(Painter& painter, const CanvasState& state) {
    painter.SetView(state.Distortion);
    painter.ClipTo(state.Clip);
    painter.MultiplyAlpha(state.Alpha);
}

void DrawOwn(Painter& painter, const GameObject& object, const CanvasState& state) {
    for (const auto& component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (drawable == nullptr || !drawable->IsActiveAndEnabled()) continue;
        // A scope for each drawable, so its view, clip and alpha do not pile up on those of the
        // next.
        const Painter::Scope scope(painter);
        Apply(painter, state);
        drawable->Draw(painter);
    }
}

void DrawTree(Painter& painter, const GameObject& object, const CanvasState& above) {
    if (!object.ActiveSelf()) return;
    // Without a rectangle this is no interface object. It is drawn by DrawObjects, under the state
    // of its parent.
    if (object.GetRect() == nullptr) {
        const Painter::Scope scope(painter);
        Apply(painter, above);
        DrawObjects(painter, object);
        return;
    }
    const CanvasState state = Enter(object, above);
    // Nothing below could show either, so the whole branch is left out.
    if (state.Alpha <= 0 || state.Clip.IsEmpty()) return;
    DrawOwn(painter, object, state);
    for (int i = 0; i < object.ChildCount(); ++i) DrawTree(painter, object.Child(i), state);
}

bool Covers(const RectTransform& rect, float reach, Vec2 screenPoint) {
    const auto toLocal = rect.LocalToWorld().Inverse();
    const Rect area = rect.LocalRect();
    // There is no inverse at a scale of 0, and then nothing is hit. The reach is added in local
    // units: 10 at a scale of 2 is 20 pixels.
    return toLocal && Rect{area.Min - reach, area.Max + reach}.Contains(toLocal->Apply(screenPoint));
}

bool StopsTouch(const GameObject& object, Vec2 screenPoint) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        const auto* target = dynamic_cast<const IRaycastTarget*>(component.get());
        // GetRect is not null here: RaycastTree has turned away objects without one.
        return target != nullptr && component->IsActiveAndEnabled() && target->IsRaycastTarget() &&
               Covers(*object.GetRect(), target->Reach(), screenPoint);
    });
}

GameObject* RaycastTree(GameObject& object, const CanvasState& above, Vec2 screenPoint) {
    if (!object.ActiveSelf() || object.GetRect() == nullptr) return nullptr;
    const CanvasState state = Enter(object, above);
    // Alpha is not asked about, so a group faded to 0 still stops touches unless it lets them
    // through.
    if (!state.TakesHits || !state.Clip.Contains(screenPoint)) return nullptr;
    // The last child is drawn on top and so is asked first, and the object itself only after all
    // of them.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (GameObject* hit = RaycastTree(object.Child(i), state, screenPoint)) return hit;
    }
    return StopsTouch(object, screenPoint) ? &object : nullptr;
}

void CollectOutermost(const GameObject& parent, std::vector<Canvas*>& canvases) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const GameObject& object = parent.Child(i);
        if (!object.ActiveSelf()) continue;
        if (auto* canvas = object.GetRect() != nullptr ? object.Get<Canvas>() : nullptr) {
            // The search ends here. A canvas further down is reached as part of this one's tree.
            canvases.push_back(canvas);
        } else {
            CollectOutermost(object, canvases);
        }
    }
}

}  // namespace

Canvas* Canvas::Of(const GameObject& object) {
    Canvas* outer = object.Parent() != nullptr ? Of(*object.Parent()) : nullptr;
    return outer != nullptr ? outer : object.Get<Canvas>();
}

GameObject* Canvas::Raycast(Vec2 screenPoint) {
    std::vector<Canvas*> canvases;
    CollectOutermost(Scenes::Root(), canvases);
    // Equal orders stay in tree order and the list is emptied from the back, so of two equals the
    // later one is hit first.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
    for (; !canvases.empty(); canvases.pop_back()) {
        if (GameObject* hit = RaycastTree(canvases.back()->Owner(), WholeScreen(), screenPoint)) return hit;
    }
    return nullptr;
}

CanvasState Canvas::StateOf(const GameObject& object) {
    return Enter(object, object.Parent() != nullptr ? StateOf(*object.Parent()) : WholeScreen());
}

void Canvas::Describe(Fields& fields) {
    ScreenLayer::Describe(fields);
    fields("SortOrder", SortOrder);
    fields("ReferenceResolution", ReferenceResolution);
}

void Canvas::DrawLayer(Painter& painter) const {
    if (GetRect() != nullptr) DrawTree(painter, Owner(), WholeScreen());
}

float Canvas::ScaleFactor() const {
    const Vec2 fit = Screen::Size() / ReferenceResolution;
    // The smaller ratio, so that the reference fits both ways. A 2160 by 2880 screen gives 2 and
    // 1.5 for 1080 by 1920; at 1.5 the canvas is 1440 by 1920 units.
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

void Canvas::FitScreen() {
    RectTransform* rect = GetRect();
    if (rect == nullptr || Of(Owner()) != this) return;

    const Rect screen{{}, Screen::Size()};
    const bool reshaped = fittedTo_ != screen || fittedSafe_ != Screen::SafeArea();
    // On the first fit there is no old shape to correct, so no new layout is asked for.
    if (reshaped && !fittedTo_.IsEmpty()) RelayOutAtEndOfFrame();
    fittedTo_ = screen;
    fittedSafe_ = Screen::SafeArea();

    const Vec2 middle = Screen::Size() / 2.0F;
    // Divides out the scale of the parents, so that the canvas ends up at ScaleFactor in the
    // world.
    const Vec2 scale = ScaleFactor() / (rect->Parent() != nullptr ? rect->Parent()->WorldScale() : Vec2(1));
    if (rect->SizeDelta() == Size() && rect->LocalScale() == scale && rect->Position() == middle) return;

    // With both anchors on one point, the size delta is the whole size. The position comes last
    // because it is stored relative to the anchors.
    rect->SetAnchors(Vec2(0.5F), Vec2(0.5F));
    rect->SetPivot(Vec2(0.5F));
    rect->SetSizeDelta(Size());
    rect->SetLocalScale(scale);
    rect->SetPosition(middle);
}

void Canvas::RelayOutAtEndOfFrame() {
    // One pending layout is enough, however often the screen changes before it runs.
    if (relayOut_.IsRunning()) return;
    relayOut_ = CallAfter(EndOfFrame(), [this] { RebuildLayout(Owner()); });
}

}  // namespace Engine
