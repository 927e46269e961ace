// The player's fingers and keys, as they stand for this frame. The host queues what the device reports,
// and the queue is applied at the start of a frame. A finger changes phase at most once a frame, so a press
// and a release that arrive together take two. Positions are screen pixels from the bottom left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The mouse, while its button is down, is one of these.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    /// Since the last frame.
    Vec2 Delta;
    Vec2 StartPosition;

    /// True in the touch's last frame.
    bool HasEnded() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

enum class Key { Back, Return, Backspace, BackQuote, Backslash };

namespace Input {

/// Oldest first, with those that end in this frame.
const std::vector<Touch>& Touches();
bool IsPointerHeld();
/// Of the oldest touch; without one, where the last touch or the wheel was.
Vec2 PointerPosition();
/// Whether a touch is on the interface or began there, including in the frame it ends. Without a touch,
/// whether the wheel turned over the interface in this frame.
bool IsPointerOverUi();
/// By how many pixels exactly two fingers moved apart in this frame. Turning the wheel up counts too.
float PinchDelta();
/// In notches, up being positive.
float WheelDelta();
/// Whether a scroll area of the interface under the pointer took this frame's turn of the wheel.
bool WasWheelTaken();

bool WasKeyPressed(Key key);
bool IsKeyHeld(Key key);
const std::string& TypedText();

/// For the host. A move or release of a finger that is not down is ignored.
void QueueTouchDown(Vec2 position, int finger = 0);
void QueueTouchMove(Vec2 position, int finger = 0);
void QueueTouchUp(Vec2 position, int finger = 0);
void QueueKey(Key key, bool down);
void QueueText(std::string text);
void QueueWheel(Vec2 position, float notches);
/// Cancels every touch and lets go of every key, as when the window loses focus.
void QueueCancel();
bool HasQueuedEvents();

/// For the Runtime: applies the queue and calls the handlers of pointer.h.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
