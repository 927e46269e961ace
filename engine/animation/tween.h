// Values that move by themselves. A tween plays from the moment it is made, reads its start value when
// its delay is over, goes on while its target is inactive and dies with it. Tweens do not cancel each
// other: on one property the later wins. Tween and Sequence are handles, safe to use after the end.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace Detail {
class Playback;

/// The property that a tween moves.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Begin(bool relative) = 0;
    virtual void Apply(float progress) = 0;
};

template <class Value, class Getter, class Setter>
class PropertyTrack final : public TweenTrack {
public:
    PropertyTrack(Getter get, Setter set, Value to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    void Begin(bool relative) override {
        from_ = get_();
        if (relative) to_ = from_ + to_;
    }
    void Apply(float progress) override { set_(progress == 1 ? to_ : Lerp(from_, to_, progress)); }

private:
    Getter get_;
    Setter set_;
    Value from_{};
    Value to_;
};

template <class T>
auto* PointerTo(T&& target) {
    if constexpr (std::derived_from<std::remove_cvref_t<T>, Object>) {
        return &target;
    } else if constexpr (std::is_pointer_v<std::remove_cvref_t<T>>) {
        return target;
    } else {
        return target.Get();
    }
}
}  // namespace Detail

/// The transform of an object or component given by reference, pointer or Ref.
struct TransformOf {
    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, TransformOf>)
    TransformOf(T&& target) {
        if (auto* pointer = Detail::PointerTo(target)) Target = &pointer->GetTransform();
    }

    Transform* Target = nullptr;
};

enum class LoopType { Restart, Yoyo };

/// The ease is OutQuad unless set. A null target gives a handle that does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Move(TransformOf target, Vec2 worldPosition, float seconds);
    static Tween LocalMove(TransformOf target, Vec2 position, float seconds);
    static Tween LocalMoveX(TransformOf target, float x, float seconds);
    static Tween LocalMoveY(TransformOf target, float y, float seconds);
    static Tween AnchoredMove(TransformOf target, Vec2 position, float seconds);
    static Tween Scale(TransformOf target, Vec2 scale, float seconds);
    static Tween Scale(TransformOf target, float scale, float seconds);
    static Tween ScaleX(TransformOf target, float x, float seconds);
    static Tween ScaleY(TransformOf target, float y, float seconds);
    static Tween Rotate(TransformOf target, float degrees, float seconds);
    /// Out and back to the start value, `vibrato` swings a second; `elasticity` is how far they cross it.
    static Tween PunchScale(TransformOf target, Vec2 strength, float seconds, int vibrato = 0,
                            float elasticity = 0);
    static Tween PunchRotation(TransformOf target, float degrees, float seconds, int vibrato = 0,
                               float elasticity = 0);

    /// For any component with Alpha() and SetAlpha().
    template <class T>
    static Tween Fade(T&& component, float alpha, float seconds) {
        auto* target = Detail::PointerTo(component);
        return To(
            target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha,
            seconds);
    }

    /// For any component with GetColor() and SetColor().
    template <class T>
    static Tween Tint(T&& component, Color color, float seconds) {
        auto* target = Detail::PointerTo(component);
        return To(
            target, [target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); },
            color, seconds);
    }

    /// Any float, double, Vec2 or Color of `target`.
    template <class Getter, class Setter, class Value = std::remove_cvref_t<std::invoke_result_t<Getter>>>
    static Tween To(const Object* target, Getter get, Setter set, std::type_identity_t<Value> to,
                    float seconds) {
        using Track = Detail::PropertyTrack<Value, Getter, Setter>;
        return Start(target, std::make_unique<Track>(std::move(get), std::move(set), to), seconds);
    }

    /// A number that only `step` sees.
    static Tween Count(const Object* target, double from, double to, float seconds,
                       std::function<void(double)> step);

    /// These act on the tweens of `target`; for an object, on those of its components too.
    static void KillAll(const Object* target);
    static void CompleteAll(const Object* target);

    Tween& Delay(float seconds);
    Tween& Eased(Ease ease);
    Tween& Eased(Curve curve);
    Tween& Unscaled(bool unscaled = true);
    /// The end value is an offset from the start value.
    Tween& Relative();
    /// With Yoyo, two loops are out and back.
    Tween& Loops(int count, LoopType type = LoopType::Restart);

    /// Each takes a member function of `owner` or a lambda, which is not called once `owner` is gone.
    template <class Owner, class F>
    Tween& OnStart(Owner* owner, F callback) {
        return On(Moment::Start, owner, Detail::MakeHandler<>(owner, std::move(callback)));
    }
    template <class Owner, class F>
    Tween& OnUpdate(Owner* owner, F callback) {
        return On(Moment::Update, owner, Detail::MakeHandler<>(owner, std::move(callback)));
    }
    template <class Owner, class F>
    Tween& OnComplete(Owner* owner, F callback) {
        return On(Moment::Complete, owner, Detail::MakeHandler<>(owner, std::move(callback)));
    }

    bool IsAlive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Back to the start value, paused.
    void Rewind() const;
    /// Stops where it is, with no callback.
    void Kill() const;
    /// Jumps to the end and runs OnComplete. An endless tween is left alone.
    void Complete() const;

    /// For the Runtime.
    static void AdvanceAll();

    enum class Moment { Start, Update, Complete };

protected:
    explicit Tween(std::weak_ptr<Detail::Playback> playback) : playback_(std::move(playback)) {}

private:
    friend class Sequence;

    static Tween Start(const Object* target, std::unique_ptr<Detail::TweenTrack> track, float seconds);
    Tween& On(Moment moment, const Object* owner, std::function<void()> callback);

    std::weak_ptr<Detail::Playback> playback_;
};

/// Tweens, pauses and calls, one after another, on the sequence's clock. A call that pauses the sequence
/// stops it exactly there. Complete() finishes the tweens and skips the calls. Each Delay() adds a pause
/// at the front. A sequence does not loop or rewind.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// Plays from now, and dies with `owner`.
    explicit Sequence(const Object* owner);

    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

}  // namespace Engine
