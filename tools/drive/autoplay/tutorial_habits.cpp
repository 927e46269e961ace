#include "engine/scene/transform.h"
#include "engine/ui/inspection.h"
#include "tools/drive/autoplay/habits.h"

namespace Drive {

/// Comics, and highlights that only show something.
bool ReadOn(Hand& hand) {
    return hand.Tap("FrontStages/Continue") || hand.Tap("BackStages/Continue");
}

/// Taps just where the fingertip is, so a hand that misses its mark gets the player stuck.
bool FollowGuidingHand(Hand& hand) {
    const auto hands = FindNamed("GuidingHand");
    if (hands.empty()) return false;
    const Vec2 fingertip = hands.front()->GetTransform().Position();
    const Engine::GameObject* receiver = Engine::Inspection::TapReceiver(fingertip);
    const bool underDialog = receiver == nullptr || !receiver->IsWithin(*hands.front()->Parent());
    return !underDialog && hand.TapAt(fingertip);
}

}  // namespace Drive
