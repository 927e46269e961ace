/*
 * Moves tweens and sequences through time. Advance takes a frame's seconds and returns what was
 * left over once the playback ended, so that a sequence can hand the rest to its next step within
 * the same frame. Callbacks may pause or end the playback that runs them, so its state is read
 * again afterwards.
 */
#include "engine/animation/playback.h"

#include "engine/core/log.h"

namespace Engine::Detail {

namespace {

/// Sums of frame times fall a hair short of round numbers.
constexpr float Slack = 1e-5F;

}  // namespace

Playback::Playback(const Object& target) : Target(target.Id()) {
    if (const auto* component = dynamic_cast<const Component*>(&target))
        TargetObject = component->Owner().Id();
}

void Playback::Notify(Tween::Moment moment) const {
    // A copy, since a callback may replace itself.
    if (const auto& callback = Callbacks[static_cast<int>(moment)]) LogFailures(std::function(callback));
}

void Playback::End() {
    if (!std::exchange(Ended, true)) Notify(Tween::Moment::Complete);
}

bool TrackPlayback::Begin() {
    if (!std::exchange(begun_, true)) {
        Notify(Tween::Moment::Start);
        if (IsAlive()) track_->Begin(Relative);
    }
    return IsAlive();
}

void TrackPlayback::Show(float progress) {
    track_->Apply(CustomShape.Keys.empty() ? Evaluate(Shape, progress)
                                           : CustomShape.Evaluate(progress * CustomShape.Duration()));
    Notify(Tween::Moment::Update);
}

float TrackPlayback::Advance(float seconds) {
    elapsed_ += seconds;
    const double time = elapsed_ - delay_;
    if (time < 0 || !Begin()) return 0;

    const double total = static_cast<double>(duration_) * Loops;
    if (Loops != Tween::Forever && time + Slack >= total) {
        Complete();
        return static_cast<float>(std::max(0.0, time - total));
    }
    const double cycles = duration_ > 0 ? time / duration_ : 0;
    // The whole part of cycles picks the loop and the rest is the progress within it. With a
    // duration of 2 and a time of 2.5, cycles is 1.25: loop 1 at 0.25, which Yoyo shows as 0.75.
    const auto loop = static_cast<std::int64_t>(cycles);
    const auto progress = static_cast<float>(cycles - static_cast<double>(loop));
    Show(Looping == LoopType::Yoyo && loop % 2 == 1 ? 1 - progress : progress);
    return 0;
}

void TrackPlayback::Complete() {
    if (Loops == Tween::Forever || !Begin()) return;
    // A yoyo with an even number of loops finishes where it began.
    Show(Looping == LoopType::Yoyo && Loops % 2 == 0 ? 0 : 1);
    End();
}

void TrackPlayback::Rewind() {
    // begun_ stays set, so a replay waits out the delay again but does not repeat the start
    // callback.
    elapsed_ = 0;
    Paused = true;
    if (begun_) track_->Apply(0);
}

float SequencePlayback::Advance(float seconds) {
    if (!std::exchange(begun_, true)) Notify(Tween::Moment::Start);
    while (IsAlive() && !Paused && !Steps.empty()) {
        // Taken off first, because whatever it calls may change the steps.
        Step step = std::move(Steps.front());
        Steps.pop_front();
        bool done = true;
        if (step.Call) {
            LogFailures(step.Call);
        } else if (step.Child) {
            // A child that is already dead spends no time, so the seconds go on to the next step.
            if (step.Child->IsAlive()) seconds = step.Child->Advance(seconds);
            done = !step.Child->IsAlive();
        } else {
            const float spent = std::min(seconds, step.Interval);
            seconds -= spent;
            step.Interval -= spent;
            done = step.Interval <= Slack;
        }
        if (!done) {
            Steps.push_front(std::move(step));
            break;
        }
    }
    if (!IsAlive()) return 0;
    Notify(Tween::Moment::Update);
    if (Paused || !Steps.empty()) return 0;
    End();
    return seconds;
}

void SequencePlayback::Complete() {
    // Steps is emptied first, so callbacks cannot change the list being walked. Remaining calls
    // are not made.
    for (const Step& step : std::exchange(Steps, {})) {
        if (step.Child && step.Child->IsAlive()) step.Child->Complete();
    }
    End();
}

}  // namespace Engine::Detail
