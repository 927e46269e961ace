/*
 * Turns the time since Play into poses and calls. Each update advances `time_`, poses the tracks
 * of the current state, calls the events passed since the last update, and then wraps, stops or
 * moves on to the next state. Scale, rotation and alpha are written outright, while X and Y are
 * added to the object's position, with `shifts_` remembering how much of that position is the
 * animator's own.
 */
#include "engine/ui/animator.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

float ValueAt(const Curve& curve, float time, float otherwise) {
    return curve.Keys.empty() ? otherwise : curve.Evaluate(time);
}

// A group comes first, as its alpha fades everything below the object too.
void SetAlpha(GameObject& target, float alpha) {
    if (auto* group = target.Get<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* drawable = target.Get<Drawable>()) {
        drawable->SetAlpha(alpha);
    }
}

}  // namespace

void AnimatorTrack::Describe(Fields& fields) {
    fields("Target", Target);
    fields("Scale", Scale);
    fields("ScaleX", ScaleX);
    fields("ScaleY", ScaleY);
    fields("X", X);
    fields("Y", Y);
    fields("Rotation", Rotation);
    fields("Alpha", Alpha);
}

void AnimatorEvent::Describe(Fields& fields) {
    fields("Time", Time);
    fields("Call", Call);
}

void AnimatorState::Describe(Fields& fields) {
    fields("Tracks", Tracks);
    fields("Events", Events);
    fields("Loop", Loop);
    fields("Next", Next);
}

float AnimatorState::Duration() const {
    float duration = 0;
    for (const AnimatorTrack& t : Tracks) {
        for (const Curve* curve : {&t.Scale, &t.ScaleX, &t.ScaleY, &t.X, &t.Y, &t.Rotation, &t.Alpha}) {
            duration = std::max(duration, curve->Duration());
        }
    }
    for (const AnimatorEvent& event : Events) duration = std::max(duration, event.Time);
    return duration;
}

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("States", States);
    fields("DefaultState", DefaultState);
    fields("Unscaled", Unscaled);
    fields.Operation("Play", this, &Animator::Play);
    fields.Operation("Stop", this, &Animator::Stop);
}

void Animator::Play(const std::string& state) {
    // An unknown name changes nothing here, so a state that is playing goes on.
    if (!HasState(state)) {
        Log::Warning("The animator of {} has no state \"{}\"", Owner().Path(), state);
        return;
    }
    current_ = state;
    time_ = 0;
    // Below zero, so that an event at time 0 counts as not yet called.
    calledUntil_ = -1;
    ++plays_;
    // What the last state displaced, and this one does not mention, goes back to its place.
    for (const auto& shifted : shifts_) {
        // The entry exists already, so Shift adds none and the list can be walked meanwhile.
        if (shifted.first) Shift(*shifted.first, {});
    }
    Pose(States.at(current_), 0);
}

void Animator::OnEnable() {
    // Disabling clears the current state, so the default one starts over each time the animator is
    // enabled.
    if (current_.empty() && !DefaultState.empty()) Play(DefaultState);
}

void Animator::OnUpdate() {
    if (current_.empty()) return;
    const AnimatorState& state = States.at(current_);
    const float duration = state.Duration();
    time_ += Unscaled ? Time::UnscaledDelta() : Time::Delta();
    Pose(state, time_);

    const int play = plays_;
    const float from = std::exchange(calledUntil_, time_);
    for (const AnimatorEvent& event : state.Events) {
        if (event.Time > from && event.Time <= time_) event.Call.Invoke();
        // The event played another state, perhaps this same one again, or stopped the animator.
        // The remaining events belong to a run that is over.
        if (plays_ != play || current_.empty()) return;
    }

    if (time_ < duration) return;
    if (state.Loop && duration > 0) {
        // With a duration of 1, a step from 0.9 to 1.15 leaves 0.15. An event at 0.1 is then
        // called in the next update, because `calledUntil_` is back at -1.
        time_ = std::fmod(time_, duration);
        calledUntil_ = -1;
        return;
    }
    // Stopped first, so nothing is left playing if the next state does not exist.
    Stop();
    if (!state.Next.empty()) Play(state.Next);
}

void Animator::Pose(const AnimatorState& state, float time) {
    for (const AnimatorTrack& track : state.Tracks) {
        const bool named = track.Target.Id() != ObjectId{};
        // A target that was named but is gone is skipped; falling through would pose the
        // animator's own object instead.
        if (named && !track.Target) continue;
        GameObject& target = named ? *track.Target : Owner();
        Transform& transform = target.GetTransform();

        const Vec2 scale = transform.LocalScale();
        // Each axis takes its own curve, then the common one, then the scale it has now.
        transform.SetLocalScale({ValueAt(track.ScaleX, time, ValueAt(track.Scale, time, scale.x)),
                                 ValueAt(track.ScaleY, time, ValueAt(track.Scale, time, scale.y))});
        transform.SetLocalRotation(ValueAt(track.Rotation, time, transform.LocalRotation()));
        if (!track.X.Keys.empty() || !track.Y.Keys.empty()) {
            Shift(target, {track.X.Evaluate(time), track.Y.Evaluate(time)});
        }
        if (!track.Alpha.Keys.empty()) SetAlpha(target, track.Alpha.Evaluate(time));
    }
}

void Animator::Shift(GameObject& target, Vec2 offset) {
    auto shift = std::ranges::find(shifts_, &target, [](const auto& entry) { return entry.first.Get(); });
    if (shift == shifts_.end()) shift = shifts_.emplace(shift, &target, Vec2());
    Transform& transform = target.GetTransform();
    // Swaps the old offset for the new one and keeps what others did. From 100, an offset of 10
    // gives 110; if something moves the object to 150, an offset of 12 gives 152, and going back
    // to none gives 140.
    transform.SetLocalPosition(transform.LocalPosition() + offset - std::exchange(shift->second, offset));
}

}  // namespace Engine
