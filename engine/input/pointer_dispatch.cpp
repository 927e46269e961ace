/*
 * Finds what lies under a finger and tells the components there what the finger does. Dispatch
 * looks up the target once, then runs hover, press, drag and release in that order against the
 * state kept for the finger. A drag takes over from the press: the pressed object gets its up
 * early, and hovering stops while the drag lasts. The interface is searched through Canvas and the
 * world through Collider, and an interface hit can hide the world behind it.
 */
#include "engine/input/pointer_dispatch.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// How far a finger may wander and still be a tap, in screen heights.
constexpr float DragThreshold = 0.011F;

// Collects the handlers before any is called, so a hook that changes the object's components does
// not disturb the loop. A null object gives an empty list, which lets callers pass on an empty
// target unchecked.
template <class Handler>
std::vector<Ref<Handler>> EnabledOn(const GameObject* object) {
    std::vector<Ref<Handler>> handlers;
    if (object == nullptr) return handlers;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
    }
    return handlers;
}

template <class Handler, class... Args>
void Send(const GameObject* object, void (Handler::*hook)(const Args&...), const Args&... args) {
    for (const Ref<Handler>& handler : EnabledOn<Handler>(object)) {
        // Tested just before the call, because an earlier hook may have destroyed this handler.
        if (handler) LogFailures([&] { (handler.Get()->*hook)(args...); });
    }
}

/// Innermost first.
std::vector<Ref<IDragHandler>> DragHandlersFrom(const GameObject* object) {
    std::vector<Ref<IDragHandler>> handlers;
    for (; object != nullptr; object = object->Parent()) {
        for (const auto& handler : EnabledOn<IDragHandler>(object)) handlers.push_back(handler);
    }
    return handlers;
}

GameObject* ColliderAt(Vec2 screenPoint) {
    const auto toWorld = Camera::MainView().Inverse();
    // A view without an inverse has no world point to test, so it hits nothing.
    const Collider* collider = toWorld ? Collider::Raycast(toWorld->Apply(screenPoint)) : nullptr;
    return collider != nullptr ? &collider->Owner() : nullptr;
}

}  // namespace

PointerTarget PointerTarget::At(Vec2 screenPoint) {
    GameObject* hit = Canvas::Raycast(screenPoint);
    GameObject* handler = hit;
    while (handler != nullptr && EnabledOn<IPointerHandler>(handler).empty()) handler = handler->Parent();

    GameObject* world = ColliderAt(screenPoint);
    // A collider on the hit object or below it in the hierarchy stays reachable.
    const bool shielded = hit != nullptr && world != nullptr && !world->IsWithin(*hit);
    return {hit, handler, shielded ? nullptr : world};
}

bool PointerDispatch::Dispatch(const Touch& touch) {
    const PointerTarget target = PointerTarget::At(touch.Position);
    Finger& finger = fingers_[touch.Finger];
    // Worked out before Press sets BeganOnUi. In the first frame the hit itself answers the
    // question.
    const bool overUi = finger.BeganOnUi || target.Hit != nullptr;

    LogFailures([&] {
        // During a drag the empty target sends the exits. Hover runs before Press, so an enter
        // comes before its down.
        finger.Hover(touch, finger.Drag ? PointerTarget{} : target);
        if (touch.Phase == TouchPhase::Began) finger.Press(touch, target);
        if (touch.Phase == TouchPhase::Moved && !finger.Drag) finger.OfferDrag(touch);
        if (touch.HasEnded()) {
            finger.Release(touch, target);
        } else if (finger.Drag) {
            // Also runs in the frame in which OfferDrag found a taker, right after OnBeginDrag.
            finger.Drag->OnDrag(touch);
        }
    });
    // The next touch with this number must start from a fresh Finger.
    if (touch.HasEnded()) fingers_.erase(touch.Finger);
    return overUi;
}

PointerDispatch::WheelTarget PointerDispatch::DispatchWheel(Vec2 position, float notches) {
    const GameObject* hit = Canvas::Raycast(position);
    const auto handlers = DragHandlersFrom(hit);
    // The innermost handler alone gets the turn. Taken says that there was one, whatever its
    // OnWheel did.
    if (!handlers.empty()) LogFailures([&] { handlers.front()->OnWheel(notches); });
    return {.OverUi = hit != nullptr, .Taken = !handlers.empty()};
}

void PointerDispatch::Finger::Hover(const Touch& touch, const PointerTarget& target) {
    if (Hovered.Get() != target.Handler) {
        // The new target is stored before the old one hears of the exit, and is read again for the
        // enter.
        Send(std::exchange(Hovered, target.Handler).Get(), &IPointerHandler::OnPointerExit, touch);
        Send(Hovered.Get(), &IPointerHandler::OnPointerEnter, touch);
    }
    if (HoveredCollider.Get() != target.World) {
        Send(std::exchange(HoveredCollider, target.World).Get(), &IColliderHandler::OnColliderExit);
        Send(HoveredCollider.Get(), &IColliderHandler::OnColliderEnter);
    }
}

void PointerDispatch::Finger::Press(const Touch& touch, const PointerTarget& target) {
    BeganOnUi = target.Hit != nullptr;
    FirstHit = target.Hit;
    PressedCollider = target.World;

    bool caught = false;
    // The call stands left of the || so that each handler hears of the press, even after one has
    // caught it.
    for (const auto& handler : DragHandlersFrom(FirstHit)) caught = handler->CatchesPress() || caught;
    // If caught, Pressed stays null, so no down, up or click follows. The collider still hears of
    // the press.
    if (!caught) Pressed = target.Handler;

    Send(Pressed.Get(), &IPointerHandler::OnPointerDown, touch);
    Send(PressedCollider.Get(), &IColliderHandler::OnColliderPress);
}

void PointerDispatch::Finger::OfferDrag(const Touch& touch) {
    // On a screen 1000 pixels high this is 11 pixels, in a straight line from the start. If no
    // handler accepts, the next move beyond it asks again.
    if (glm::distance(touch.Position, touch.StartPosition) < DragThreshold * Screen::Size().y) return;
    for (const auto& handler : DragHandlersFrom(FirstHit)) {
        if (!handler || !handler->OnBeginDrag(touch)) continue;
        Drag = handler;
        // Clearing Pressed keeps Release from sending a second up or a click.
        Send(std::exchange(Pressed, nullptr).Get(), &IPointerHandler::OnPointerUp, touch);
        return;
    }
}

void PointerDispatch::Finger::Release(const Touch& touch, const PointerTarget& target) {
    Send(Pressed.Get(), &IPointerHandler::OnPointerUp, touch);
    // A canceled touch gets its up but no click.
    if (touch.Phase == TouchPhase::Ended && Pressed.Get() == target.Handler) {
        Send(Pressed.Get(), &IPointerHandler::OnPointerClick, touch);
    }
    if (Drag) Drag->OnEndDrag(touch);
    Send(PressedCollider.Get(), &IColliderHandler::OnColliderRelease);
    // An empty target sends the exits, after the up and the click.
    Hover(touch, {});
}

}  // namespace Engine
