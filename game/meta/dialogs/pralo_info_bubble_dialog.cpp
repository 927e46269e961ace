#include "game/meta/dialogs/pralo_info_bubble_dialog.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float ScreenMargin = 12;

}  // namespace

void PraloInfoBubbleDialog::Describe(Fields& fields) {
    InfoBubbleDialog::Describe(fields);
    fields("Body", Body);
}

void PraloInfoBubbleDialog::TriggerNotification(const InfoBubbleModel& bubbleModel, Vec2 offset,
                                                const std::string& textToShow) {
    TriggerNotification(bubbleModel, offset, textToShow, -1);
}

void PraloInfoBubbleDialog::TriggerNotification(const InfoBubbleModel& bubbleModel, Vec2 offset,
                                                const std::string& textToShow, float overrideDuration) {
    overrideDuration_ = overrideDuration;
    InfoBubbleDialog::TriggerNotification(bubbleModel, offset, textToShow);
    Transform& own = GetTransform();
    own.SetLocalRotation(own.LocalRotation() - own.WorldRotation());
    KeepOnScreen();
}

void PraloInfoBubbleDialog::KeepOnScreen() const {
    const Canvas* canvas = Canvas::Of(Owner());
    if (!Body || canvas == nullptr) return;
    const float tail = GetTransform().Position().x / canvas->ScaleFactor();
    const float reach = Body->Size().x / 2 + ScreenMargin;
    const float middle = std::max(reach, std::min(tail, canvas->Size().x - reach));
    Body->SetAnchoredPosition({middle - tail, Body->AnchoredPosition().y});
}
