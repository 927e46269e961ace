/*
 * Keeps the run's list of playbacks and gives out handles to them. The list owns each playback and
 * a handle holds only a weak pointer, so calls on a handle whose tween has ended or whose target
 * is gone have no effect. AdvanceAll moves the listed playbacks by a frame and then drops the
 * spent ones. A tween appended to a sequence leaves the list and is owned and advanced through its
 * step instead. Callbacks may start tweens during a walk, so walks go by index up to the count at
 * their start.
 */
#include "engine/animation/tween.h"

#include <bit>

#include "engine/animation/playback.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace Engine {

namespace {

using Detail::Playback;
using Detail::SequencePlayback;
using Detail::TrackPlayback;

struct Playing {
    std::vector<std::shared_ptr<Playback>> All;
};

std::weak_ptr<Playback> Launch(std::shared_ptr<Playback> playback) {
    return RunState<Playing>().All.emplace_back(std::move(playback));
}

bool PlaysByItself(const Playback& playback) {
    return playback.IsAlive() && !playback.InSequence;
}

// Asks for 256 bytes from the start. The addresses are worked out as integers, as they may run
// past the object, and a prefetch of a null or bad address does not fault.
[[gnu::always_inline]] inline void PrefetchObject(const void* start) {
    constexpr std::uintptr_t CacheLine = 64;
    constexpr std::uintptr_t Lines = 4;
    for (std::uintptr_t line = 0; line < Lines; ++line) {
        __builtin_prefetch(
            std::bit_cast<const void*>(std::bit_cast<std::uintptr_t>(start) + line * CacheLine));
    }
}

/// Thousands of tweens and targets outgrow the processor's cache; asking ahead hides the wait for them.
/// Inlined by force, since g++ drops a call to a function that only prefetches.
[[gnu::always_inline]] inline void Prefetch(const std::vector<std::shared_ptr<Playback>>& all,
                                            std::size_t current) {
    // Works in two stages. At index 0 it asks for playback 16; at index 8 that one is soon, and
    // its target and track can be read from it without a long wait. The last 16 entries go
    // without.
    constexpr std::size_t Ahead = 8;
    if (current + 2 * Ahead >= all.size()) return;
    const Playback& soon = *all[current + Ahead];
    PrefetchObject(all[current + 2 * Ahead].get());
    PrefetchObject(soon.Target.Get());
    PrefetchObject(soon.Track());
}

/// Tweens made during the walk are left out of it.
template <class F>
void ForEachAlive(F visit) {
    const auto& all = RunState<Playing>().All;
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        // A new tween may make the list reallocate, which moves the pointers but not the
        // playbacks, so the reference stays good.
        if (Playback& playback = *all[i]; PlaysByItself(playback)) visit(playback);
    }
}

// A target counts as itself or as the object that owns the component being tweened; null concerns
// nothing.
bool Concerns(const Playback& playback, const Object* target) {
    return target != nullptr && (playback.Target == target->Id() || playback.TargetObject == target->Id());
}

/// Null unless the handle is alive and a T.
template <class T = Playback>
std::shared_ptr<T> Lock(const std::weak_ptr<Playback>& handle) {
    // The strong pointer keeps the playback in being while the caller uses it, even if the list
    // drops it meanwhile.
    const auto playback = handle.lock();
    return playback && playback->IsAlive() ? std::dynamic_pointer_cast<T>(playback) : nullptr;
}

template <class Owner, class Base, class Value>
Tween Property(Owner* target, Value (Base::*get)() const, void (Base::*set)(Value), Value to, float seconds) {
    return Tween::To(target, std::bind_front(get, target), std::bind_front(set, target), to, seconds);
}

Tween Axis(Transform* target, Vec2 (Transform::*get)() const, void (Transform::*set)(Vec2), int axis,
           float to, float seconds) {
    const auto setAxis = [=](float value) {
        // Read afresh on each call, so that an x tween and a y tween can run together without
        // undoing each other.
        Vec2 both = (target->*get)();
        both[axis] = value;
        (target->*set)(both);
    };
    return Tween::To(target, [=] { return (target->*get)()[axis]; }, setAxis, to, seconds);
}

/// Swings that die away, each slower than the one before, and end at 0.
Curve Punch(float seconds, int vibrato, float elasticity) {
    // Two at least, so that one real swing comes before the return to 0.
    const int swings = std::max(2, Truncate(static_cast<float>(vibrato) * seconds));
    Curve curve{{{0, 0}}};
    // For 0.5 seconds, a vibrato of 10 and an elasticity of 1 there are 5 swings: keys at 1, 3, 6,
    // 10 and 15 with values 1, -0.8, 0.6, -0.4 and 0. Their unit does not matter, as TrackPlayback
    // multiplies progress by the curve's duration.
    for (int swing = 0; swing < swings; ++swing) {
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        const float side = swing % 2 == 0 ? 1 : -Clamp01(elasticity);
        curve.Keys.push_back(
            {curve.Duration() + static_cast<float>(swing + 1), strength * side, Ease::OutQuad});
    }
    curve.Keys.back().Value = 0;
    return curve;
}

}  // namespace

Tween Tween::Start(const Object* target, std::unique_ptr<Detail::TweenTrack> track, float seconds) {
    if (target == nullptr) return {};
    return Tween(Launch(std::make_shared<TrackPlayback>(*target, std::move(track), std::max(0.0F, seconds))));
}

Tween Tween::Move(TransformOf target, Vec2 worldPosition, float seconds) {
    return Property(target.Target, &Transform::Position, &Transform::SetPosition, worldPosition, seconds);
}

Tween Tween::LocalMove(TransformOf target, Vec2 position, float seconds) {
    return Property(target.Target, &Transform::LocalPosition, &Transform::SetLocalPosition, position,
                    seconds);
}

Tween Tween::LocalMoveX(TransformOf target, float x, float seconds) {
    return Axis(target.Target, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, x, seconds);
}

Tween Tween::LocalMoveY(TransformOf target, float y, float seconds) {
    return Axis(target.Target, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, y, seconds);
}

Tween Tween::AnchoredMove(TransformOf target, Vec2 position, float seconds) {
    RectTransform* rect = target.Target != nullptr ? target.Target->GetRect() : nullptr;
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                    seconds);
}

Tween Tween::Scale(TransformOf target, Vec2 scale, float seconds) {
    return Property(target.Target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Tween::Scale(TransformOf target, float scale, float seconds) {
    return Scale(target, Vec2(scale), seconds);
}

Tween Tween::ScaleX(TransformOf target, float x, float seconds) {
    return Axis(target.Target, &Transform::LocalScale, &Transform::SetLocalScale, 0, x, seconds);
}

Tween Tween::ScaleY(TransformOf target, float y, float seconds) {
    return Axis(target.Target, &Transform::LocalScale, &Transform::SetLocalScale, 1, y, seconds);
}

Tween Tween::Rotate(TransformOf target, float degrees, float seconds) {
    return Property(target.Target, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, seconds);
}

Tween Tween::PunchScale(TransformOf target, Vec2 strength, float seconds, int vibrato, float elasticity) {
    // The curve scales the offset and ends at 0, which brings the target back to where it began.
    return Scale(target, strength, seconds).Relative().Eased(Punch(seconds, vibrato, elasticity));
}

Tween Tween::PunchRotation(TransformOf target, float degrees, float seconds, int vibrato, float elasticity) {
    return Rotate(target, degrees, seconds).Relative().Eased(Punch(seconds, vibrato, elasticity));
}

Tween Tween::Count(const Object* target, double from, double to, float seconds,
                   std::function<void(double)> step) {
    return To(target, [from] { return from; }, std::move(step), to, seconds);
}

void Tween::KillAll(const Object* target) {
    // Ended is still false for whatever is visited, so the assignment leaves the others as they
    // were. No Complete callback runs. A tween inside a sequence is not visited; there the
    // sequence's own target counts.
    ForEachAlive([target](Playback& playback) { playback.Ended = Concerns(playback, target); });
}

void Tween::CompleteAll(const Object* target) {
    ForEachAlive([target](Playback& playback) {
        if (Concerns(playback, target)) playback.Complete();
    });
}

void Tween::AdvanceAll() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    auto& all = RunState<Playing>().All;
    bool anySpent = false;
    // Tweens started by callbacks wait for the next call. Nothing is erased before the walk is
    // over, so the indices hold.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        Prefetch(all, i);
        Playback& playback = *all[i];
        try {
            if (PlaysByItself(playback) && !playback.Paused)
                playback.Advance(playback.Unscaled ? unscaled : scaled);
        } catch (...) {
            // A failing tween is ended without its Complete callback, and the rest still advance.
            playback.Ended = true;
            Detail::LogCurrentException();
        }
        // Checked after the advance, and for paused ones too, so a tween killed or put in a
        // sequence since the last call is noticed.
        anySpent = anySpent || !PlaysByItself(playback);
    }
    if (anySpent) std::erase_if(all, [](const auto& playback) { return !PlaysByItself(*playback); });
}

Tween& Tween::Delay(float seconds) {
    // For a track this replaces an earlier delay; for a sequence it puts another interval in front
    // of the steps.
    if (const auto playback = Lock(playback_)) playback->AddDelay(std::max(0.0F, seconds));
    return *this;
}

Tween& Tween::Eased(Ease ease) {
    if (const auto playback = Lock<TrackPlayback>(playback_)) playback->Shape = ease;
    return *this;
}

Tween& Tween::Eased(Curve curve) {
    if (const auto playback = Lock<TrackPlayback>(playback_)) playback->CustomShape = std::move(curve);
    return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
    if (const auto playback = Lock(playback_)) playback->Unscaled = unscaled;
    return *this;
}

Tween& Tween::Relative() {
    if (const auto playback = Lock<TrackPlayback>(playback_)) playback->Relative = true;
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    if (const auto playback = Lock<TrackPlayback>(playback_)) {
        // A negative count means endless, and 0 is raised to 1.
        playback->Loops = count < 0 ? Forever : std::max(1, count);
        playback->Looping = type;
    }
    return *this;
}

Tween& Tween::On(Moment moment, const Object* owner, std::function<void()> callback) {
    if (const auto playback = Lock(playback_)) {
        // There is one slot for each moment, so a later callback replaces the earlier one.
        playback->Callbacks[static_cast<int>(moment)] = owner->Guarded(std::move(callback));
    }
    return *this;
}

bool Tween::IsAlive() const {
    return Lock(playback_) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto playback = Lock(playback_);
    return playback && !playback->Paused;
}

void Tween::Pause() const {
    if (const auto playback = Lock(playback_)) playback->Paused = true;
}

void Tween::Play() const {
    if (const auto playback = Lock(playback_)) playback->Paused = false;
}

void Tween::Rewind() const {
    // Only a track goes back; for a sequence this does nothing.
    if (const auto playback = Lock(playback_)) playback->Rewind();
}

void Tween::Kill() const {
    if (const auto playback = Lock(playback_)) playback->Ended = true;
}

void Tween::Complete() const {
    if (const auto playback = Lock(playback_)) playback->Complete();
}

Sequence::Sequence(const Object* owner) : Tween(Launch(std::make_shared<SequencePlayback>(*owner))) {}

Sequence& Sequence::Append(const Tween& tween) {
    const auto sequence = Lock<SequencePlayback>(playback_);
    if (const auto child = Lock(tween.playback_); sequence && child) {
        // The flag makes AdvanceAll drop the child from the list; the step's shared pointer then
        // keeps it alive.
        child->InSequence = true;
        sequence->Steps.push_back({.Child = child});
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto sequence = Lock<SequencePlayback>(playback_)) {
        sequence->Steps.push_back({.Interval = std::max(0.0F, seconds)});
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const auto sequence = Lock<SequencePlayback>(playback_)) {
        sequence->Steps.push_back({.Call = std::move(callback)});
    }
    return *this;
}

}  // namespace Engine
