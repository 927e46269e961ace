// Endless motions, which begin when their component is first enabled. A Target is the own object if empty.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

/// Squashes and recovers.
class BounceRepeat : public Component {
public:
    Ref<Transform> Target;
    /// Seconds each way.
    float Speed = 0.25F;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Tween tween_;
};

/// Bobs up and down, and rests while it is disabled.
class BounceUI : public Component {
public:
    Ease BounceEase = Ease::Linear;
    float BounceValue = 0;
    float BounceDuration = 0;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { tween_.Pause(); }

private:
    Tween tween_;
};

/// Turns clockwise.
class Rotate : public Component {
public:
    Ref<Transform> Target;
    /// Seconds for one turn.
    float Duration = 0;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Tween tween_;
};

/// Pulses between two scales.
class ScaleRepeat : public Component {
public:
    Ref<Transform> Target;
    float To = 1.1F;
    float From = 0.9F;
    /// Seconds each way.
    float Speed = 0.25F;
    Ease AnimationEase = Ease::InOutQuad;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Tween tween_;
};
