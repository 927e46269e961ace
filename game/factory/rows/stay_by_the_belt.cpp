/*
 * Works out each frame, after the updates, how far the pop-up must shift to stay in the band, then
 * moves the tail the opposite way.
 */
#include "game/factory/rows/stay_by_the_belt.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

void StayByTheBelt::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("HalfWidth", HalfWidth);
    fields("Tail", Tail);
}

void StayByTheBelt::OnLateUpdate() {
    RectTransform* own = GetRect();
    const Canvas* canvas = Canvas::Of(Owner());
    const GameObject* parent = Owner().Parent();
    if (own == nullptr || canvas == nullptr || parent == nullptr) return;
    // The authored positions are read once; later reads would take in the shift already applied.
    if (!std::exchange(hung_, true)) {
        x_ = own->AnchoredPosition().x;
        if (Tail) tailX_ = Tail->AnchoredPosition().x;
    }

    const float middle = canvas->Size().x / 2;
    const float hungAt = parent->GetTransform().Position().x / canvas->ScaleFactor() + x_;
    const float reach = std::max(HalfWidth - own->Size().x / 2, 0.0F);
    // With a middle of 540, HalfWidth 300 and a pop-up 200 wide, reach is 200; hung at 800, it
    // shifts by -60 to 740.
    const float shift = std::clamp(hungAt, middle - reach, middle + reach) - hungAt;
    own->SetAnchoredPosition({x_ + shift, own->AnchoredPosition().y});
    if (!Tail) return;
    const float room = std::max(own->Size().x / 2 - Tail->Size().x / 2, 0.0F);
    Tail->SetAnchoredPosition({std::clamp(tailX_ - shift, -room, room), Tail->AnchoredPosition().y});
}
