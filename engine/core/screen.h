// The surface the game is shown on, in pixels with the origin at the bottom left. The host sets it.
#pragma once

#include "engine/core/math.h"

namespace Engine::Screen {

/// 540 x 960 until the host says otherwise.
Vec2 Size();
/// What no notch or system bar covers.
Rect SafeArea();

void SetSize(Vec2 size);
void SetUnsafeMargins(Margins margins);

}  // namespace Engine::Screen
