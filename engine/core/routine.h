// Work that spans frames, as coroutines. A Routine does nothing until it is started or awaited; it then
// runs up to its first wait, and is dropped where it stands when its owner goes. Take arguments by
// value. An exception ends the routine with an error line.
//
// g++ 12 frees twice a temporary that owns memory inside a co_await expression: write
// `auto shown = Show(...); co_await shown;` unless the arguments are plain values, and never make a
// capturing lambda a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

namespace Detail {
struct RunningRoutine;

struct RoutineFrame {
    RunningRoutine* Root = nullptr;
    RoutineFrame* Caller = nullptr;
    std::coroutine_handle<> Handle;
    /// The object whose member function this is, if any.
    std::optional<ObjectId> Self;
    std::exception_ptr Failure;

    std::coroutine_handle<> Enter(RoutineFrame& caller);
    std::coroutine_handle<> Leave() const noexcept;
};

/// Routines that wait for one thing to happen.
class Waiters {
public:
    void Add(RoutineFrame& frame);
    void ResumeAll();

private:
    std::vector<std::pair<std::weak_ptr<RunningRoutine>, unsigned>> waiting_;
};
}  // namespace Detail

class [[nodiscard]] Routine {
public:
    struct promise_type : Detail::RoutineFrame {
        promise_type() = default;
        template <class First, class... Rest>
            requires std::derived_from<std::remove_cvref_t<First>, Object>
        explicit promise_type(First& self, Rest&... /*arguments*/) {
            Self = static_cast<const Object&>(self).Id();
        }

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().Leave();
            }
        };

        Routine get_return_object() {
            Handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(this);
        }
        std::suspend_always initial_suspend() const { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };
    using Caller = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_ != nullptr) frame_->Handle.destroy();
    }

    /// Awaiting runs it as part of the caller. If it is a member of an object that dies meanwhile, the
    /// caller goes on as if it had ended.
    struct Awaiter : std::suspend_always {
        Detail::RoutineFrame* Frame;

        std::coroutine_handle<> await_suspend(Caller caller) const { return Frame->Enter(caller.promise()); }
        void await_resume() const {
            if (Frame->Failure) std::rethrow_exception(Frame->Failure);
        }
    };
    Awaiter operator co_await() const { return {{}, frame_}; }

    Detail::RoutineFrame& Frame() const { return *frame_; }

private:
    explicit Routine(Detail::RoutineFrame* frame) : frame_(frame) {}

    Detail::RoutineFrame* frame_;
};

/// Made by the four functions below.
struct Wait : std::suspend_always {
    enum class Kind { GameTime, RealTime, EndOfFrame, Signal };

    Kind On;
    double Duration;

    void await_suspend(Routine::Caller caller) const;
};

/// A wait for time lasts at least until the next frame.
inline Wait Seconds(double seconds) {
    return {{}, Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {{}, Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
inline Wait EndOfFrame() {
    return {{}, Wait::Kind::EndOfFrame, 0};
}

/// A result that arrives later. Copies share it, and it can be handed out as a callback. Whoever awaits
/// it goes on inside the first call; later calls change nothing.
template <class T = std::monostate>
class Completion {
    struct State {
        std::optional<T> Result;
        Detail::Waiters Waiting;
    };

public:
    void operator()(T result = {}) const {
        const auto state = state_;
        if (state->Result) return;
        state->Result = std::move(result);
        state->Waiting.ResumeAll();
    }
    bool IsDone() const { return state_->Result.has_value(); }

    struct Awaiter {
        State* Shared;

        bool await_ready() const { return Shared->Result.has_value(); }
        void await_suspend(Routine::Caller caller) const { Shared->Waiting.Add(caller.promise()); }
        T await_resume() const { return *Shared->Result; }
    };
    Awaiter operator co_await() const& { return {state_.get()}; }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Stops or awaits a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> routine) : routine_(std::move(routine)) {}

    /// Runs the first step of a prepared routine.
    void Begin() const;
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    /// Awaiting goes on when the routine has ended, however it did.
    struct Awaiter {
        const RoutineHandle* Handle;

        bool await_ready() const { return !Handle->IsRunning(); }
        void await_suspend(Routine::Caller caller) const;
        void await_resume() const {}
    };
    Awaiter operator co_await() const& { return {this}; }

private:
    std::weak_ptr<Detail::RunningRoutine> routine_;
};

/// Components have shorter forms of these; see component.h.
namespace Routines {

RoutineHandle Start(const Object* owner, Routine routine);
/// For a caller that needs the handle before the routine runs: it waits for RoutineHandle::Begin.
RoutineHandle Prepare(const Object* owner, Routine routine);
RoutineHandle CallAfter(const Object* owner, Wait wait, std::function<void()> call);

/// For the Runtime.
void ResumeDue();
void ResumeAtEndOfFrame();
/// Frees the routines of dead owners, while the owners' memory is still there.
void DropOrphans();
void StopAll();

}  // namespace Routines
}  // namespace Engine
