#include "game/meta/dialogs/pralo_info_bubble_dialog.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace {

constexpr float ScreenMargin = 12;

}  // namespace

void PraloInfoBubbleDialog::Describe(Fields& fields) {
    InfoBubbleDialog::Describe(fields);
    fields("Body", Body);
    fields("Tail", Tail);
    fields("Beside", Beside);
}

void PraloInfoBubbleDialog::TriggerNotification(const InfoBubbleModel& bubbleModel, Vec2 offset,
                                                const std::string& textToShow) {
    TriggerNotification(bubbleModel, offset, textToShow, -1);
}

void PraloInfoBubbleDialog::TriggerNotification(const InfoBubbleModel& bubbleModel, Vec2 offset,
                                                const std::string& textToShow, float overrideDuration) {
    overrideDuration_ = overrideDuration;
    const bool left = Beside && FacesLeft();
    if (left) offset.x = -offset.x;
    InfoBubbleDialog::TriggerNotification(bubbleModel, offset, textToShow);
    Transform& own = GetTransform();
    own.SetLocalRotation(own.LocalRotation() - own.WorldRotation());
    if (Beside) {
        Face(left);
    } else {
        KeepOnScreen();
    }
}

bool PraloInfoBubbleDialog::FacesLeft() const {
    const Canvas* canvas = Canvas::Of(Owner());
    const GameObject* parent = Owner().Parent();
    if (canvas == nullptr || parent == nullptr) return false;
    return parent->GetTransform().Position().x / canvas->ScaleFactor() > canvas->Size().x / 2;
}

// A pooled bubble may come back facing either way. Mirroring the tail about the vertical also turns its
// rotation the other way.
void PraloInfoBubbleDialog::Face(bool left) {
    if (!authored_) {
        authored_ = Facing{.BodyX = Body ? Body->AnchoredPosition().x : 0,
                           .TailX = Tail ? Tail->AnchoredPosition().x : 0,
                           .TailRotation = Tail ? Tail->LocalRotation() : 0,
                           .TailScale = Tail ? Tail->LocalScale() : Vec2{1, 1}};
    }
    const float side = left ? -1.0F : 1.0F;
    if (Body) Body->SetAnchoredPosition({side * authored_->BodyX, Body->AnchoredPosition().y});
    if (!Tail) return;
    Tail->SetAnchoredPosition({side * authored_->TailX, Tail->AnchoredPosition().y});
    Tail->SetLocalRotation(side * authored_->TailRotation);
    Tail->SetLocalScale({side * authored_->TailScale.x, authored_->TailScale.y});
}

void PraloInfoBubbleDialog::KeepOnScreen() const {
    const Canvas* canvas = Canvas::Of(Owner());
    if (!Body || canvas == nullptr) return;
    // A body that fits its text has not yet been sized to this one.
    RebuildLayout(Body->Owner());
    const float tail = GetTransform().Position().x / canvas->ScaleFactor();
    const float reach = Body->Size().x / 2 + ScreenMargin;
    const float middle = std::max(reach, std::min(tail, canvas->Size().x - reach));
    Body->SetAnchoredPosition({middle - tail, Body->AnchoredPosition().y});
}
