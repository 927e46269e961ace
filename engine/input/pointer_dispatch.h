// Follows each finger from press to release and calls the handlers of pointer.h. Input owns the one there is.
#pragma once

#include <map>

#include "engine/core/object.h"
#include "engine/input/pointer.h"

namespace Engine {

class GameObject;

/// What lies under a point of the screen. Any of these may be null.
struct PointerTarget {
    /// The topmost raycast target of the interface.
    GameObject* Hit = nullptr;
    /// `Hit` or its nearest ancestor with an enabled IPointerHandler.
    GameObject* Handler = nullptr;
    /// The object of the nearest collider, unless `Hit` shields it.
    GameObject* World = nullptr;

    static PointerTarget At(Vec2 screenPoint);
};

class PointerDispatch {
public:
    /// Once a frame for each touch. Returns whether it is on the interface or began there, as things stood
    /// before its handlers ran: a tap that closes a dialog must not fall through to the world.
    bool Dispatch(const Touch& touch);
    struct WheelTarget {
        bool OverUi = false;
        /// A scroll area there took the turn.
        bool Taken = false;
    };
    static WheelTarget DispatchWheel(Vec2 position, float notches);

private:
    struct Finger {
        Ref<GameObject> FirstHit;
        Ref<GameObject> Hovered;
        Ref<GameObject> Pressed;
        Ref<GameObject> HoveredCollider;
        Ref<GameObject> PressedCollider;
        Ref<IDragHandler> Drag;
        bool BeganOnUi = false;

        void Hover(const Touch& touch, const PointerTarget& target);
        void Press(const Touch& touch, const PointerTarget& target);
        void OfferDrag(const Touch& touch);
        void Release(const Touch& touch, const PointerTarget& target);
    };

    std::map<int, Finger> fingers_;
};

}  // namespace Engine
