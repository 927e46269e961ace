/*
 * Runs a component's hooks and keeps its switches, routines and scheduled calls in step. Changes
 * of activity end in RefreshRunning, which compares the flags with running_ and fires OnEnable or
 * OnDisable only on a difference. The hooks here go through Run, which logs a std::exception and
 * goes on. The flags are set before the hooks they guard, so a hook that switches its own
 * component cannot run twice for one change.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/types.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

RoutineHandle Remember(std::vector<RoutineHandle>& handles, RoutineHandle handle) {
    std::erase_if(handles, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    return handles.emplace_back(std::move(handle));
}

void StopEach(std::vector<RoutineHandle>& handles) {
    // The list is emptied first, so whatever Stop sets off cannot disturb the loop.
    for (const RoutineHandle& handle : std::exchange(handles, {})) handle.Stop();
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (owner_ != nullptr) RefreshRunning();
}

void Component::Remove() {
    if (destroyed_) return;
    SetEnabled(false);
    RunDestroyHook();
    Retire();
    // Searched for only now, since the hooks may have moved the slot or taken the component off
    // already.
    const auto slot = std::ranges::find(owner_->components_, this, &std::unique_ptr<Component>::get);
    if (slot == owner_->components_.end()) return;
    // Buried and not deleted, because this very method, or a hook that called it, is still running
    // on the object.
    World::Current().Bury(std::move(*slot));
    owner_->components_.erase(slot);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // It is remembered before its first step, which may already deactivate the object.
    RoutineHandle handle = Remember(routines_, Routines::Prepare(this, std::move(routine)));
    handle.Begin();
    return handle;
}

void Component::StopRoutines() {
    StopEach(routines_);
}

RoutineHandle Component::Schedule(Wait wait, std::function<void()> call) {
    return Remember(calls_, Routines::CallAfter(this, wait, std::move(call)));
}

void Component::CancelCalls() {
    StopEach(calls_);
}

void Component::Run(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        Log::Write(LogType::Exception, fmt::format("{} on {}: {}", Types::ComponentName(typeid(*this)),
                                                   owner_->Path(), failure.what()));
    }
}

void Component::CreateIfDue() {
    if (created_ || destroyed_ || !owner_->ActiveInHierarchy()) return;
    created_ = true;
    Run(&Component::OnCreate);
}

void Component::RefreshRunning() {
    const bool due = created_ && enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
    if (due == std::exchange(running_, due)) return;
    if (due) {
        World::Current().OnEnabled(*this);
        Run(&Component::OnEnable);
    } else {
        World::Current().OnDisabled();
        for (Subscription& subscription : std::exchange(whileEnabled_, {})) subscription.Cancel();
        Run(&Component::OnDisable);
    }
}

void Component::RunDestroyHook() {
    if (std::exchange(destroyed_, true)) return;
    // With destroyed_ set, nothing is due any more, so a running component gets OnDisable before
    // OnDestroy.
    RefreshRunning();
    if (created_) Run(&Component::OnDestroy);
}

}  // namespace Engine
