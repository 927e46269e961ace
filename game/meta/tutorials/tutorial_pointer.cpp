/*
 * Chooses the pointing hand's animations and sets its position by a target, in two functions that
 * keep no state.
 */
#include "game/meta/tutorials/tutorial_pointer.h"

#include <string>

#include "engine/animation/skeleton_animation.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

void TutorialPointer::Play(SkeletonAnimation& pointer, IndicatorMode mode) {
    std::string suffix;
    // NORMAL keeps the empty suffix, while CIRCLED gives "appear_highlight" and then
    // "idle_highlight".
    if (mode == IndicatorMode::CIRCLED) suffix = "_highlight";
    if (mode == IndicatorMode::EXCLAMATION_SIGN) suffix = "_exclamation";
    pointer.SetAnimation("appear" + suffix, false);
    pointer.AddAnimation("idle" + suffix, true);
}

void TutorialPointer::PlaceAt(GameObject& pointer, const GameObject& target, bool targetIsInWorld,
                              Vec2 offset) {
    Vec2 point = target.GetTransform().Position();
    if (targetIsInWorld) point = Camera::MainView().Apply(point);
    const Canvas* canvas = Canvas::Of(pointer);
    // At a scale factor of 2, an offset of (10, 0) becomes (20, 0); without a canvas it applies
    // unscaled.
    pointer.GetTransform().SetPosition(point + offset * (canvas != nullptr ? canvas->ScaleFactor() : 1));
}
