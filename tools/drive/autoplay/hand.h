// All that the automatic player can do to the game. Each operation makes at most one gesture, and answers
// whether it made one. A gesture runs frames, so pointers into the scene do not outlast it.
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"
#include "tools/drive/sight.h"

namespace Drive {

class Driver;

class Hand {
public:
    explicit Hand(Driver& game) : game_(game) {}

    /// Only what is visible, uncovered and enabled. Null is not.
    bool Tap(const Engine::GameObject* object);
    /// See TapPoint for what `name` may be.
    bool Tap(std::string_view name);
    /// In the engine's pixels, whatever is there.
    bool TapAt(Vec2 point);
    /// For a panel that takes a tap wherever it lands.
    bool TapAnywhere();
    /// For what floats over the floor: taps it, or else drags it towards the middle of the screen. It
    /// leaves alone what a tutorial has locked.
    bool Reach(const Engine::GameObject& object);

private:
    Driver& game_;
};

/// The component on the first visible object of that name, or null.
template <class T>
T* FindVisible(std::string_view name) {
    const auto found = FindNamed(name);
    return found.empty() ? nullptr : found.front()->Get<T>();
}

}  // namespace Drive
