// Components that do one small thing for their own object.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Engine

/// The shopkeeper, who cheers now and then.
class Fumbo : public Component {
public:
    Ref<Engine::SkeletonAnimation> SkeletonAnimation;
    /// The fewest and the most seconds between two gestures.
    Vec2 AnimationGestureFrecuency{5, 10};

    void Describe(Fields& fields) override;

protected:
    void OnStart() override { PlanNextGesture(); }
    void OnUpdate() override;

private:
    void PlanNextGesture();

    double nextAnimationGestureTime_ = 0;
};

/// Lets an effect swell and die down by changing how long its particles live.
class ParticleTweenLife : public Component {
public:
    float TweenInValue = 0;
    float TweenOutValue = 0;
    float TweenInDuration = 0;
    float TweenOutDuration = 0;

    void Describe(Fields& fields) override;

    void TweenIn() { TweenLifetime(TweenInValue, TweenInDuration); }
    void TweenOut() { TweenLifetime(TweenOutValue, TweenOutDuration); }

protected:
    void OnEnable() override;

private:
    void TweenLifetime(float lifetime, float seconds);

    Ref<ParticleSystem> particleSystem_;
    Tween tweenerCore_;
};

class CopyPlayerId : public Component {
public:
    void Describe(Fields& fields) override;

    /// To the clipboard.
    void DoCopy();
};

/// Its object outlasts changes of scene.
class DontDestroy : public Component {
protected:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
};
