// Fingers for tests. They enter where the window's do, and each call runs the frames it needs.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

inline Engine::Vec2 MiddleOf(const Engine::GameObject& object) {
    return object.GetRect()->WorldBounds().Center();
}

inline void DeliverInput(Engine::Runtime& game) {
    while (Engine::Input::HasQueuedEvents()) game.Frame();
}

inline void Tap(Engine::Runtime& game, Engine::Vec2 point) {
    Engine::Input::QueueTouchDown(point);
    Engine::Input::QueueTouchUp(point);
    DeliverInput(game);
}

inline void Tap(Engine::Runtime& game, const Engine::GameObject& object) {
    Tap(game, MiddleOf(object));
}

/// Lifts the finger while it is still moving.
inline void Swipe(Engine::Runtime& game, Engine::Vec2 from, Engine::Vec2 to, int frames = 10) {
    Engine::Input::QueueTouchDown(from);
    for (int step = 1; step <= frames; ++step) {
        Engine::Input::QueueTouchMove(
            Engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(frames)));
        DeliverInput(game);
    }
    Engine::Input::QueueTouchUp(to);
    DeliverInput(game);
}
