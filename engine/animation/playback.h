// What the Tween and Sequence handles point to. Nothing outside engine/animation includes this.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "engine/animation/tween.h"

namespace Engine::Detail {

class Playback {
public:
    explicit Playback(const Object& target);
    virtual ~Playback() = default;

    bool IsAlive() const { return !Ended && Target.IsAlive(); }

    /// Returns the time that was left over at the end.
    virtual float Advance(float seconds) = 0;
    virtual void Complete() = 0;
    virtual void Rewind() {}
    virtual const TweenTrack* Track() const { return nullptr; }
    virtual void AddDelay(float seconds) = 0;

    ObjectId Target;
    /// The object that the target is a component of.
    ObjectId TargetObject;
    std::array<std::function<void()>, 3> Callbacks;
    bool Unscaled = false;
    bool Paused = false;
    bool Ended = false;
    bool InSequence = false;

protected:
    void Notify(Tween::Moment moment) const;
    void End();
};

class TrackPlayback final : public Playback {
public:
    TrackPlayback(const Object& target, std::unique_ptr<TweenTrack> track, float seconds)
        : Playback(target), track_(std::move(track)), duration_(seconds) {}

    float Advance(float seconds) override;
    void Complete() override;
    void Rewind() override;
    const TweenTrack* Track() const override { return track_.get(); }
    void AddDelay(float seconds) override { delay_ = seconds; }

    Ease Shape = Ease::OutQuad;
    /// Used in place of `Shape` when it has keys.
    Curve CustomShape;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool Relative = false;

private:
    /// False if the start callback ended the tween.
    bool Begin();
    void Show(float progress);

    std::unique_ptr<TweenTrack> track_;
    float duration_;
    float delay_ = 0;
    double elapsed_ = 0;
    bool begun_ = false;
};

class SequencePlayback final : public Playback {
public:
    /// One of the three is set.
    struct Step {
        std::shared_ptr<Playback> Child;
        std::function<void()> Call;
        float Interval = 0;
    };

    using Playback::Playback;

    float Advance(float seconds) override;
    void Complete() override;
    void AddDelay(float seconds) override { Steps.push_front({.Interval = seconds}); }

    /// What is still to come.
    std::deque<Step> Steps;

private:
    bool begun_ = false;
};

}  // namespace Engine::Detail
