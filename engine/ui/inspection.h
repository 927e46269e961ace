// What is on the screen, for tools that play the game. Rectangles and points are in screen pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class GameObject;

namespace Inspection {

struct Item {
    GameObject* Object = nullptr;
    Rect Bounds;
    /// Without markup. Empty for a tappable object.
    std::string Text;
    /// For a text: it is too large for its rectangle even at its least size.
    bool Overflows = false;
    /// For a tappable object: false for a control that would ignore the tap.
    bool Usable = true;
};

/// What a tap there would go to: a pointer handler's object, else the raycast target that stops it, else a
/// collider's object. A collider lifted into the interface comes before the target it was lifted into.
GameObject* TapReceiver(Vec2 screenPoint);
/// The part of the object's rectangle, collider or sprite that is on show, or for any other world object its
/// position. None if it is inactive, faded out, clipped away or off the screen.
std::optional<Rect> VisibleBounds(const GameObject& object);

/// In scene order, the world's included. Being covered by something else is not noticed.
std::vector<Item> VisibleTexts();
/// The pointer handlers and colliders that a tap on their middle would reach.
std::vector<Item> Tappables();

}  // namespace Inspection
}  // namespace Engine
