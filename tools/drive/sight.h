// What a player can see and touch in the running game, found without drawing. Points are pixels of the
// screenshot, from its top left. The pointers are good until the next frame.
//
// Visible means active, at least partly on the screen, and not faded out, clipped or scaled away. Something
// else may be drawn over it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {
class GameObject;
}

namespace Drive {

using Engine::Vec2;

class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The visible objects called `name`, in scene order. "Shop/Buy" is a Buy anywhere under a Shop, and
/// "Buy#2" the second Buy.
std::vector<Engine::GameObject*> FindNamed(std::string_view name);
/// Whether `text` is part of a visible text, in which a line break counts as a blank.
bool SeesText(std::string_view text);

/// The middle of the first uncovered object called `name` or, if none is called so, showing exactly that
/// text. Throws DriveError, saying what is in the way.
Vec2 TapPoint(std::string_view name);
/// Whether TapPoint would succeed, and not on a control that ignores taps.
bool CanTap(std::string_view name);

/// The first two visible objects, one called `name` and one `other` (or showing exactly those texts), whose
/// rectangles meet, as "A over B"; empty if none do. Throws DriveError if either is not on the screen.
std::string Overlap(std::string_view name, std::string_view other);

/// A line for each visible text and for each object that a tap would reach.
std::string Tree();

/// Between the screenshot's pixels and the engine's, in either direction.
Vec2 Flipped(Vec2 point);

}  // namespace Drive
