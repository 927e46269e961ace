/*
 * Steps started coroutines from frame to frame. Each one sits in the run's Scheduler with a
 * pointer to its innermost awaited frame, which is the one that gets resumed. Enter and Leave move
 * that pointer as routines await one another. A wait either records a time or kind that the walks
 * at the bottom check, or puts the routine on a Waiters list that resumes it when signalled. Stop
 * frees the Body of an ended routine, but its entry stays in the list until DropOrphans erases it.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace Engine {

namespace Detail {

/// A started routine with the chain of routines it awaits. The Scheduler owns it.
struct RunningRoutine : std::enable_shared_from_this<RunningRoutine> {
    // Body must stay declared before Innermost, whose initialiser reads it.
    RunningRoutine(ObjectId owner, Routine body)
        : Owner(owner), Body(std::move(body)), Innermost(&Body->Frame()) {
        Innermost->Root = this;
    }

    bool IsRunning() const { return !Stopped && Owner.IsAlive(); }

    bool IsDue() const {
        // Sums of frame times fall a hair short of round numbers.
        constexpr double Slack = 1e-6;
        // The object behind an awaited routine has died, so its caller goes on without regard to
        // the time or signal waited for.
        if (Resumable() != Innermost) return true;
        if (SinceFrame == Time::FrameCount()) return false;
        if (WaitingFor == Wait::Kind::GameTime) return Time::Now() + Slack >= Until;
        return WaitingFor == Wait::Kind::RealTime && Time::Real() + Slack >= Until;
    }

    /// The innermost frame that has no dead object in or around it.
    RoutineFrame* Resumable() const {
        // The walk runs to the outermost frame, so the dead object farthest out decides: if A
        // awaits B and B awaits C, the death of B's object yields A even while C's object lives.
        // Null means that the outermost routine's own object is gone.
        RoutineFrame* resumable = Innermost;
        for (const RoutineFrame* frame = Innermost; frame != nullptr; frame = frame->Caller) {
            if (frame->Self && !frame->Self->IsAlive()) resumable = frame->Caller;
        }
        return resumable;
    }

    void Resume() {
        if (!IsRunning() || Executing) return;
        Innermost = Resumable();
        if (Innermost == nullptr) return Stop();

        // Counted before the step, so that a wait begun during it records the new number and
        // entries left from earlier waits no longer match.
        ++Resumptions;
        Executing = true;
        Innermost->Handle.resume();
        Executing = false;

        const RoutineFrame& outermost = Body->Frame();
        // Only a failure that reached the outermost routine is logged here; an inner one is
        // rethrown into its caller by Awaiter::await_resume.
        if (outermost.Failure) LogFailures([&] { std::rethrow_exception(outermost.Failure); });
        if (Stopped || outermost.Handle.done()) Stop();
    }

    void Stop() {
        Stopped = true;
        // A frame must not be destroyed while it executes. Resume calls Stop again once the step
        // has returned.
        if (Executing) return;
        Body.reset();
        Followers.ResumeAll();
    }

    ObjectId Owner;
    std::optional<Routine> Body;
    RoutineFrame* Innermost;
    // Signal never falls due by time, so a prepared routine stays put until Begin.
    Wait::Kind WaitingFor = Wait::Kind::Signal;
    double Until = 0;
    std::int64_t SinceFrame = 0;
    /// Tells a signal for the current wait from one for a wait that was given up.
    unsigned Resumptions = 0;
    bool Executing = false;
    bool Stopped = false;
    Waiters Followers;
};

std::coroutine_handle<> RoutineFrame::Enter(RoutineFrame& caller) {
    Caller = &caller;
    Root = caller.Root;
    Root->Innermost = this;
    return Handle;
}

std::coroutine_handle<> RoutineFrame::Leave() const noexcept {
    // The outermost routine has no caller to continue, so control returns to Resume.
    if (Caller == nullptr) return std::noop_coroutine();
    Root->Innermost = Caller;
    return Caller->Handle;
}

void Waiters::Add(RoutineFrame& frame) {
    // Replaces the kind left by an earlier wait, whose past Until would make the routine due.
    frame.Root->WaitingFor = Wait::Kind::Signal;
    waiting_.emplace_back(frame.Root->weak_from_this(), frame.Root->Resumptions);
}

void Waiters::ResumeAll() {
    // The list is taken out first, so a routine that waits again during the walk is kept for the
    // next signal.
    for (const auto& [waiter, resumptions] : std::exchange(waiting_, {})) {
        const auto routine = waiter.lock();
        if (routine && routine->Resumptions == resumptions) routine->Resume();
    }
}

}  // namespace Detail

namespace {

using Detail::RunningRoutine;

struct Scheduler {
    std::vector<std::shared_ptr<RunningRoutine>> Routines;
};

/// Routines started during the walk are left out of it.
template <class F>
void ForEachRoutine(F visit) {
    const auto& routines = RunState<Scheduler>().Routines;
    // Goes by index because a visit may start routines and make the vector reallocate. A visit
    // must not erase entries, as the count is fixed beforehand.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) visit(*routines[i]);
}

Routine WaitThenCall(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

}  // namespace

void Wait::await_suspend(Routine::Caller caller) const {
    RunningRoutine& routine = *caller.promise().Root;
    routine.WaitingFor = On;
    routine.SinceFrame = Time::FrameCount();
    routine.Until = (On == Kind::GameTime ? Time::Now() : Time::Real()) + (Duration > 0 ? Duration : 0);
}

void RoutineHandle::Begin() const {
    const auto routine = routine_.lock();
    // The count is zero only before the first step, so a second Begin does nothing.
    if (routine && routine->Resumptions == 0) routine->Resume();
}

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock()) routine->Stop();
}

void RoutineHandle::Awaiter::await_suspend(Routine::Caller caller) const {
    // await_ready has just found the routine running, so lock() is not null here.
    Handle->routine_.lock()->Followers.Add(caller.promise());
}

RoutineHandle Routines::Prepare(const Object* owner, Routine routine) {
    auto& routines = RunState<Scheduler>().Routines;
    return RoutineHandle(
        routines.emplace_back(std::make_shared<RunningRoutine>(owner->Id(), std::move(routine))));
}

RoutineHandle Routines::Start(const Object* owner, Routine routine) {
    RoutineHandle handle = Prepare(owner, std::move(routine));
    handle.Begin();
    return handle;
}

RoutineHandle Routines::CallAfter(const Object* owner, Wait wait, std::function<void()> call) {
    return Start(owner, WaitThenCall(wait, std::move(call)));
}

void Routines::ResumeDue() {
    ForEachRoutine([](RunningRoutine& routine) {
        if (routine.IsRunning() && routine.IsDue()) routine.Resume();
    });
}

void Routines::ResumeAtEndOfFrame() {
    ForEachRoutine([](RunningRoutine& routine) {
        if (routine.WaitingFor == Wait::Kind::EndOfFrame) routine.Resume();
    });
}

void Routines::DropOrphans() {
    ForEachRoutine([](RunningRoutine& routine) {
        if (!routine.Owner.IsAlive()) routine.Stop();
    });
    std::erase_if(RunState<Scheduler>().Routines, [](const auto& routine) { return !routine->Body; });
}

void Routines::StopAll() {
    // All are marked first, so that none goes on because another ended.
    ForEachRoutine([](RunningRoutine& routine) { routine.Stopped = true; });
    ForEachRoutine([](RunningRoutine& routine) { routine.Stop(); });
}

}  // namespace Engine
