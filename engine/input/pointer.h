// What a component implements to hear of touches. Only enabled components are called, and every one on
// the object is.
#pragma once

#include "engine/input/input.h"

namespace Engine {

/// A touch goes to the topmost raycast target under it, or to its nearest ancestor that has one of these.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerEnter(const Touch& /*touch*/) {}
    virtual void OnPointerDown(const Touch& /*touch*/) {}
    /// Follows every down, wherever the finger is: when it lifts, or when an ancestor takes it for a drag.
    virtual void OnPointerUp(const Touch& /*touch*/) {}
    /// After the up, if the finger lifted on the object that it pressed.
    virtual void OnPointerClick(const Touch& /*touch*/) {}
    virtual void OnPointerExit(const Touch& /*touch*/) {}
};

/// A finger that has travelled a little is offered to the object it pressed and then to its ancestors.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// Every handler from the pressed object up hears of the press. True keeps it from the pointer handlers.
    virtual bool CatchesPress() { return false; }
    /// True takes the drag.
    virtual bool OnBeginDrag(const Touch& touch) = 0;
    /// Every frame, moved or not.
    virtual void OnDrag(const Touch& touch) = 0;
    virtual void OnEndDrag(const Touch& /*touch*/) {}
    virtual void OnWheel(float /*notches*/) {}
};

/// For an object with a Collider. The interface shields a collider unless it was lifted into it.
class IColliderHandler {
public:
    virtual ~IColliderHandler() = default;

    virtual void OnColliderEnter() {}
    virtual void OnColliderPress() {}
    /// Follows every press, wherever the finger is.
    virtual void OnColliderRelease() {}
    virtual void OnColliderExit() {}
};

}  // namespace Engine
