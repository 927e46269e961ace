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
    fields("WithinParent", WithinParent);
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

// In canvas units, from the screen's left edge. The parent, when the body keeps within it, is measured
// likewise; at rest nothing between the canvas and the bubble is scaled.
void PraloInfoBubbleDialog::KeepOnScreen() const {
    const Canvas* canvas = Canvas::Of(Owner());
    if (!Body || canvas == nullptr) return;
    // A body that fits its text has not yet been sized to this one.
    RebuildLayout(Body->Owner());
    const float scale = canvas->ScaleFactor();
    const float tail = GetTransform().Position().x / scale;
    const float half = Body->Size().x / 2;
    float low = half + ScreenMargin;
    float high = canvas->Size().x - half - ScreenMargin;
    const GameObject* parent = Owner().Parent();
    if (const RectTransform* area = parent != nullptr ? parent->GetRect() : nullptr; WithinParent && area) {
        const Rect bounds = area->WorldBounds();
        low = std::max(low, bounds.Min.x / scale + half);
        high = std::min(high, bounds.Max.x / scale - half);
    }
    const float middle = std::max(low, std::min(tail, high));
    Body->SetAnchoredPosition({middle - tail, Body->AnchoredPosition().y});
}
