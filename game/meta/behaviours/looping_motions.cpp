/*
 * Starts tweens that loop forever on a transform, each held in its component's tween_. OnEnable
 * runs on every enable, so each one first asks whether its tween is still alive; without that, a
 * second enable would lay another motion over the first. BounceUI alone pauses when disabled and
 * so has to resume, while the others just leave a living tween as it is.
 */
#include "game/meta/behaviours/looping_motions.h"

#include "engine/core/fields.h"

namespace {

// Narrower by 5% and taller by 5%, so the shape seems to keep its volume. Yoyo then brings it back
// to its starting scale.
constexpr Vec2 BounceSquash{0.95F, 1.05F};
constexpr float FullTurn = 360;

}  // namespace

void BounceRepeat::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Target", Target);
    fields("Speed", Speed);
}

void BounceRepeat::OnEnable() {
    if (tween_.IsAlive()) return;
    if (!Target) Target = &GetTransform();
    tween_ = Tween::Scale(Target, BounceSquash, Speed).Loops(Tween::Forever, LoopType::Yoyo);
}

void BounceUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("BounceEase", BounceEase);
    fields("BounceValue", BounceValue);
    fields("BounceDuration", BounceDuration);
}

void BounceUI::OnEnable() {
    if (tween_.IsAlive()) return tween_.Play();
    // Relative, so the bob starts from wherever the object was placed.
    tween_ = Tween::LocalMoveY(this, BounceValue, BounceDuration)
                 .Relative()
                 .Eased(BounceEase)
                 .Loops(Tween::Forever, LoopType::Yoyo);
}

void Rotate::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Target", Target);
    fields("Duration", Duration);
}

void Rotate::OnEnable() {
    if (tween_.IsAlive()) return;
    if (!Target) Target = &GetTransform();
    // A relative turn of -360 degrees ends where it began, and linear easing keeps the speed even,
    // so the restart of each loop does not show.
    tween_ = Tween::Rotate(Target, -FullTurn, Duration).Relative().Eased(Ease::Linear).Loops(Tween::Forever);
}

void ScaleRepeat::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Target", Target);
    fields("To", To);
    fields("From", From);
    fields("Speed", Speed);
    fields("AnimationEase", AnimationEase);
}

void ScaleRepeat::OnEnable() {
    if (tween_.IsAlive()) return;
    if (!Target) Target = &GetTransform();
    // The tween is given only its end value, so the starting scale has to be set first.
    Target->SetLocalScale(From);
    tween_ = Tween::Scale(Target, To, Speed).Eased(AnimationEase).Loops(Tween::Forever, LoopType::Yoyo);
}
