/*
 * Follows the height of the first touch while at least three are down, and judges the distance
 * once fewer remain: from 200 to 750 passes a length of 500.
 */
#include "sdk/presentation/console/swipe_gesture.h"

#include <utility>

#include "engine/input/input.h"

namespace TalwickSdk {

bool SwipeGesture::GestureDestected(float gestureLength) {
    const auto& touches = Engine::Input::Touches();
    const bool tracking = touches.size() >= 3;
    const bool wasTracking = std::exchange(gestureBegan_, tracking);
    if (!tracking) return wasTracking && gestureEndYPosition_ - gestureStartYPosition_ > gestureLength;

    gestureEndYPosition_ = touches.front().Position.y;
    if (!wasTracking) gestureStartYPosition_ = gestureEndYPosition_;
    return false;
}

}  // namespace TalwickSdk
