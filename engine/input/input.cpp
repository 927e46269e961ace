/*
 * Turns queued events into the input state of one frame. The Queue functions append to one queue,
 * and BeginFrame drops what belonged to the last frame, applies events from the front, then passes
 * the touches or the wheel to PointerDispatch. The first event that an Apply refuses stays at the
 * front, with all that follow it, until the next frame, so events keep their order. The getters
 * read the same shared state.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>
#include <variant>

#include "engine/core/run_state.h"
#include "engine/input/pointer_dispatch.h"

namespace Engine::Input {
namespace {

constexpr float PinchPixelsPerNotch = 60;

struct TouchEvent {
    int Finger;
    TouchPhase Phase;
    Vec2 Position;
};
struct KeyEvent {
    Key Which;
    bool Down;
};
struct TextEvent {
    std::string Text;
};
struct WheelEvent {
    Vec2 Position;
    float Notches;
};
struct CancelEvent {};

struct InputState {
    std::deque<std::variant<TouchEvent, KeyEvent, TextEvent, WheelEvent, CancelEvent>> Queue;
    std::vector<Touch> Touches;
    std::set<Key> HeldKeys;
    std::set<Key> PressedKeys;
    std::string Typed;
    Vec2 Pointer;
    float Wheel = 0;
    bool WheelTaken = false;
    bool OverUi = false;
    PointerDispatch Handlers;

    // A touch that ended stays listed through its last frame and goes here. HeldKeys and Pointer
    // are left alone, since they carry over from frame to frame.
    void ForgetLastFrame() {
        std::erase_if(Touches, [](const Touch& touch) { return touch.HasEnded(); });
        for (Touch& touch : Touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.Delta = {};
        }
        PressedKeys.clear();
        Typed.clear();
        Wheel = 0;
        WheelTaken = false;
        OverUi = false;
    }

    // Each Apply returns false when its event would hide an earlier one of this frame, and so has to wait.

    bool Apply(const TouchEvent& event) {
        const auto touch = std::ranges::find(Touches, event.Finger, &Touch::Finger);
        if (touch == Touches.end()) {
            // True takes the stray event off the queue. False would leave it at the front,
            // blocking everything behind it.
            if (event.Phase != TouchPhase::Began) return true;
            Touches.push_back({event.Finger, event.Phase, event.Position, {}, event.Position});
            return true;
        }
        // A second down of a finger that is already down counts as a move. If the touch ended in
        // this frame, the down waits below and starts a new touch in the next.
        const TouchPhase phase = event.Phase == TouchPhase::Began ? TouchPhase::Moved : event.Phase;
        if (touch->Phase != TouchPhase::Stationary && (touch->Phase != phase || touch->HasEnded())) {
            return false;
        }
        touch->Phase = phase;
        // Moves in one frame add up: from (10, 10) to (13, 10) and then (20, 10) gives a Delta of
        // (10, 0).
        touch->Delta += event.Position - touch->Position;
        touch->Position = event.Position;
        return true;
    }

    bool Apply(const KeyEvent& event) {
        // Text typed earlier in the frame holds a key back, so that Backspace is not taken to come
        // before the letters it follows. The release of a key pressed in this frame waits too, so
        // a quick tap still shows as held.
        if (PressedKeys.contains(event.Which) || !Typed.empty()) return false;
        if (event.Down) {
            HeldKeys.insert(event.Which);
            PressedKeys.insert(event.Which);
        } else {
            HeldKeys.erase(event.Which);
        }
        return true;
    }

    bool Apply(const TextEvent& event) {
        Typed += event.Text;
        return true;
    }

    bool Apply(const WheelEvent& event) {
        Pointer = event.Position;
        Wheel += event.Notches;
        return true;
    }

    bool Apply(const CancelEvent& /*event*/) {
        const auto isStill = [](const Touch& touch) { return touch.Phase == TouchPhase::Stationary; };
        // Canceling would hide a phase that this frame has yet to report. Without touches it
        // applies at once.
        if (!std::ranges::all_of(Touches, isStill)) return false;
        for (Touch& touch : Touches) touch.Phase = TouchPhase::Canceled;
        HeldKeys.clear();
        return true;
    }

    void ApplyQueue() {
        const auto apply = [this](const auto& event) { return Apply(event); };
        while (!Queue.empty() && std::visit(apply, Queue.front())) Queue.pop_front();
        // The front is the oldest touch, as new ones are appended. It overrides a position left by
        // the wheel.
        if (!Touches.empty()) Pointer = Touches.front().Position;
    }

    void CallHandlers() {
        // Dispatch stands left of the || so that it runs for each touch, even once OverUi is true.
        for (const Touch& touch : Touches) OverUi = Handlers.Dispatch(touch) || OverUi;
        if (Wheel == 0 || !Touches.empty()) return;
        const auto wheel = PointerDispatch::DispatchWheel(Pointer, Wheel);
        OverUi = wheel.OverUi;
        WheelTaken = wheel.Taken;
    }
};

InputState& State() {
    return RunState<InputState>();
}

}  // namespace

const std::vector<Touch>& Touches() {
    return State().Touches;
}

bool IsPointerHeld() {
    // all_of is true of an empty list, so no touches means not held.
    return !std::ranges::all_of(Touches(), &Touch::HasEnded);
}

Vec2 PointerPosition() {
    return State().Pointer;
}

bool IsPointerOverUi() {
    return State().OverUi;
}

float PinchDelta() {
    if (Touches().size() != 2) return WheelDelta() * PinchPixelsPerNotch;
    const Touch& a = Touches()[0];
    const Touch& b = Touches()[1];
    // Position minus Delta is where a finger was before. Fingers at x 100 and 300 with deltas of
    // -10 and 20 were 170 apart and are now 200, which gives 30.
    return glm::distance(a.Position, b.Position) - glm::distance(a.Position - a.Delta, b.Position - b.Delta);
}

float WheelDelta() {
    return State().Wheel;
}

bool WasWheelTaken() {
    return State().WheelTaken;
}

bool WasKeyPressed(Key key) {
    return State().PressedKeys.contains(key);
}

bool IsKeyHeld(Key key) {
    return State().HeldKeys.contains(key);
}

const std::string& TypedText() {
    return State().Typed;
}

void QueueTouchDown(Vec2 position, int finger) {
    State().Queue.emplace_back(TouchEvent{finger, TouchPhase::Began, position});
}

void QueueTouchMove(Vec2 position, int finger) {
    State().Queue.emplace_back(TouchEvent{finger, TouchPhase::Moved, position});
}

void QueueTouchUp(Vec2 position, int finger) {
    State().Queue.emplace_back(TouchEvent{finger, TouchPhase::Ended, position});
}

void QueueKey(Key key, bool down) {
    State().Queue.emplace_back(KeyEvent{key, down});
}

void QueueText(std::string text) {
    State().Queue.emplace_back(TextEvent{std::move(text)});
}

void QueueWheel(Vec2 position, float notches) {
    State().Queue.emplace_back(WheelEvent{position, notches});
}

void QueueCancel() {
    State().Queue.emplace_back(CancelEvent{});
}

bool HasQueuedEvents() {
    return !State().Queue.empty();
}

void BeginFrame() {
    InputState& state = State();
    state.ForgetLastFrame();
    state.ApplyQueue();
    state.CallHandlers();
}

}  // namespace Engine::Input
