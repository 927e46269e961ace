#pragma once

namespace TalwickSdk {

/// Three fingers moving up: the way into the developer panels on a touch screen.
class SwipeGesture {
public:
    /// Ask once a frame. True when the fingers lift after more than `gestureLength` pixels.
    bool GestureDestected(float gestureLength);

private:
    bool gestureBegan_ = false;
    float gestureStartYPosition_ = 0;
    float gestureEndYPosition_ = 0;
};

}  // namespace TalwickSdk
