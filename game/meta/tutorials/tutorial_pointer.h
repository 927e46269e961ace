// The pointing hand that highlight stages and reminders share: the skeleton "pointer", on a canvas.
#pragma once

#include "engine/core/math.h"
#include "game/prelude.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}  // namespace Engine

enum class IndicatorMode { NORMAL, CIRCLED, EXCLAMATION_SIGN };

namespace TutorialPointer {

/// It appears, and then idles.
void Play(SkeletonAnimation& pointer, IndicatorMode mode);
/// `offset` is in units of the interface, so that it holds in a window of any size.
void PlaceAt(GameObject& pointer, const GameObject& target, bool targetIsInWorld, Vec2 offset);

}  // namespace TutorialPointer
