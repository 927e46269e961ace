// A piece of behaviour, owned by its GameObject. Its subscriptions, routines, scheduled calls and tweens
// end with it. A hook that throws costs an error line and nothing more.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/game_object.h"

namespace Engine {

class Component : public Object, public Described {
public:
    Component();
    ~Component() override;

    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const { return owner_->GetTransform(); }
    /// Null unless the object is part of the interface.
    RectTransform* GetRect() const { return owner_->GetRect(); }

    /// The component's own switch; "Enabled" in a scene file.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running_; }

    /// Takes the component off its object at once; its memory lasts until the end of the frame.
    void Remove();

    /// Subscribes until this component is next disabled: call it from OnEnable. `handler` is a member
    /// function or a lambda, and takes all the event's arguments or none.
    template <class... Args, class F>
    void WhileEnabled(Event<Args...>& event, F handler) {
        whileEnabled_.push_back(event.Subscribe(this, std::move(handler)));
    }

    template <class... Args, class F>
    Subscription WhileAlive(Event<Args...>& event, F handler) {
        return event.Subscribe(this, std::move(handler));
    }

    /// Runs up to its first wait now, even on an inactive object. Ends for good when the object is next
    /// deactivated; disabling only the component does not end it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();
    /// Like StartRoutine, but only the component's destruction ends it.
    RoutineHandle StartTask(Routine routine) { return Routines::Start(this, std::move(routine)); }

    /// Calls a member function or a lambda later. Deactivation does not cancel it.
    template <class F>
    RoutineHandle CallAfter(Wait wait, F call) {
        return Schedule(wait, Detail::MakeHandler<>(this, std::move(call)));
    }
    void CancelCalls();

protected:
    /// The first time the object is active, enabled or not. When a scene or subtree comes alive, every
    /// OnCreate in it runs before any OnEnable, each in scene order.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every update, routine and tween of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}

    /// These reach every component of an active object. No frame runs between a pause and its resume.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Lower updates earlier: skeletons -300, bone followers -200, the camera -100, layout 100.
    virtual int UpdateOrder() const { return 0; }
    /// An UpdateOrder that leaves a component out of both updates: for kinds that come in thousands.
    static constexpr int NeverUpdated = std::numeric_limits<int>::max();

private:
    friend class GameObject;
    friend class World;

    RoutineHandle Schedule(Wait wait, std::function<void()> call);
    void Run(void (Component::*hook)());
    void CreateIfDue();
    /// Runs OnEnable or OnDisable if the switches now call for it.
    void RefreshRunning();
    void RunDestroyHook();

    GameObject* owner_ = nullptr;
    std::vector<Subscription> whileEnabled_;
    std::vector<RoutineHandle> routines_;
    std::vector<RoutineHandle> calls_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool destroyed_ = false;
};

}  // namespace Engine
