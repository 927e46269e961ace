/*
 * Holds small components that act on their own object or on the device. The shopkeeper's gestures
 * run off a clock time that is drawn anew after each one. The particle component keeps a single
 * tween, which its two operations replace in turn.
 */
#include "game/factory/helpers/small_behaviours.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "platform/device/device.h"
#include "sdk/foundation/player/player_manager.h"

void Fumbo::Describe(Fields& fields) {
    fields("SkeletonAnimation", SkeletonAnimation);
    fields("AnimationGestureFrecuency", AnimationGestureFrecuency);
}

void Fumbo::OnUpdate() {
    // The first time is planned in OnStart, so the first cheer also waits for a drawn interval.
    if (Time::Now() <= nextAnimationGestureTime_) return;
    PlanNextGesture();
    SkeletonAnimation->SetAnimation("cheer_1", false);
    // The cheer doesn't loop, so the looping idle is queued behind it to take over when it ends.
    SkeletonAnimation->AddAnimation("idle", true);
}

// With the range 5 to 10, a gesture at second 100 puts the next between 105 and 110.
void Fumbo::PlanNextGesture() {
    nextAnimationGestureTime_ =
        Time::Now() + Random::Float(AnimationGestureFrecuency.x, AnimationGestureFrecuency.y);
}

void ParticleTweenLife::Describe(Fields& fields) {
    fields("TweenInValue", TweenInValue);
    fields("TweenOutValue", TweenOutValue);
    fields("TweenInDuration", TweenInDuration);
    fields("TweenOutDuration", TweenOutDuration);
    fields("ParticleSystem", particleSystem_);
    fields.Operation("TweenIn", this, &ParticleTweenLife::TweenIn);
    fields.Operation("TweenOut", this, &ParticleTweenLife::TweenOut);
}

void ParticleTweenLife::OnEnable() {
    // A system assigned through the fields is kept; otherwise the one on the same object is used.
    if (!particleSystem_) particleSystem_ = Owner().Get<ParticleSystem>();
}

void ParticleTweenLife::TweenLifetime(float lifetime, float seconds) {
    // Swelling and dying down write the same value, so the running tween must end before the next
    // starts.
    tweenerCore_.Kill();
    ParticleSystem* particles = particleSystem_;
    // The getter supplies the starting point, so a change of direction midway carries on from the
    // lifetime reached.
    tweenerCore_ = Tween::To(
        particles, [particles] { return particles->StartLifetime; },
        [particles](float value) { particles->StartLifetime = value; }, lifetime, seconds);
}

void CopyPlayerId::Describe(Fields& fields) {
    fields.Operation("DoCopy", this, &CopyPlayerId::DoCopy);
}

void CopyPlayerId::DoCopy() {
    Platform::Device::SetClipboard(PlayerManager::Instance()->GetPlayerId());
}
