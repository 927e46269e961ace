// Shows and hides one small object of the floor's interface by its scale. Each call replaces the motion that
// is under way, so the last one decides how the object ends up.
#pragma once

#include <functional>

#include "game/prelude.h"

namespace Engine {
class GameObject;
}

namespace PopUp {

constexpr float POPUP_ANIMATION_DURATION = 0.2F;

/// Activates it, and grows it from nothing.
void Show(GameObject& object);
/// Shrinks it, deactivates it, and then calls `onHidden`.
void Hide(GameObject& object, std::function<void()> onHidden = {});
/// Either end, at once.
void Set(GameObject& object, bool shown);

}  // namespace PopUp
