/*
 * Shows a pooled bubble for an id and returns it to the pool once it has shrunk. TriggerInfoBubble
 * borrows a bubble, lists it as showing and starts it; from there the bubble runs itself through
 * tween and timer callbacks, until the end of the shrink calls RemoveFromShowing. The list of
 * showing bubbles decides whether an id is free.
 */
#include "sdk/presentation/attention/info_bubbles.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/pool/object_pool.h"

namespace TalwickSdk {

void InfoBubbleDialog::Describe(Fields& fields) {
    fields("Label", Label);
    fields("StayDuration", StayDuration);
    fields("ScaleDuration", ScaleDuration);
    fields("InScaleEase", InScaleEase);
    fields("OutScaleEase", OutScaleEase);
}

void InfoBubbleDialog::TriggerNotification(const InfoBubbleModel& bubbleModel, Vec2 offset,
                                           const std::string& textToShow) {
    bubbleModel_ = bubbleModel;
    GetTransform().SetLocalPosition(offset);
    if (Label) Label->SetText(textToShow);
    ShowNotification();
}

void InfoBubbleDialog::ShowNotification() {
    StopAnimating();
    Owner().SetActive(true);
    // The stay is scheduled only when the growth completes, so it does not include ScaleDuration:
    // with a scale time of 0.3 and a stay of 2, the bubble stands at full size for 2 seconds
    // before it shrinks.
    scaling_ = Tween::Scale(this, 1, ScaleDuration).Eased(InScaleEase).Unscaled().OnComplete(this, [this] {
        scheduledHide_ = CallAfter(Seconds(SecondsToStay()), &InfoBubbleDialog::HideNotification);
    });
}

void InfoBubbleDialog::HideNotification() {
    StopAnimating();
    scaling_ = Tween::Scale(this, 0, ScaleDuration).Eased(OutScaleEase).Unscaled().OnComplete(this, [this] {
        if (const auto manager = InfoBubbleManager::Instance()) manager->RemoveFromShowing(this);
    });
}

void InfoBubbleDialog::StopAnimating() {
    scaling_.Kill();
    scheduledHide_.Stop();
}

void InfoBubbleManager::Describe(Fields& fields) {
    fields("Pool", Pool);
}

GameObject* InfoBubbleManager::TriggerInfoBubble(const std::string& prefabName, const std::string& id,
                                                 GameObject* parent, const std::string& text, Vec2 offset) {
    InfoBubbleDialog* bubble = Borrow(prefabName, id, parent);
    if (bubble == nullptr) return nullptr;
    bubble->TriggerNotification({id, &bubble->Owner()}, offset, text);
    return &bubble->Owner();
}

InfoBubbleDialog* InfoBubbleManager::Borrow(const std::string& prefabName, const std::string& id,
                                            GameObject* parent) {
    if (!Pool || FindShowing(id) != nullptr) return nullptr;
    GameObject* instance = Pool->GetObjectForType(prefabName, parent);
    if (instance == nullptr) return nullptr;
    auto* bubble = instance->Get<InfoBubbleDialog>();
    if (bubble == nullptr) {
        LogHelper::LogError(fmt::format("The template {} has no InfoBubbleDialog", prefabName));
        Pool->PoolObject(instance, true);
        return nullptr;
    }
    // Bubbles destroyed with their parent leave empty entries, dropped here so that they do not
    // pile up.
    std::erase(bubbles_, nullptr);
    bubbles_.emplace_back(bubble);
    return bubble;
}

void InfoBubbleManager::ForceHideInfoBubble(const std::string& id, bool withAnimation) {
    InfoBubbleDialog* bubble = FindShowing(id);
    if (bubble == nullptr) return;
    // The bubble stays listed while it shrinks, so its id cannot be triggered again until that
    // ends.
    if (withAnimation) return bubble->HideNotification();
    // The next showing grows from the current scale, so a bubble that skips the shrink has to be
    // set to 0 here.
    bubble->GetTransform().SetLocalScale(0);
    RemoveFromShowing(bubble);
}

void InfoBubbleManager::RemoveFromShowing(InfoBubbleDialog* bubble) {
    // A bubble no longer on the list stops here, so a second call does not pool the same instance
    // twice.
    if (bubble == nullptr || std::erase(bubbles_, bubble) == 0) return;
    // A timer or tween left running would act on the bubble in its next use.
    bubble->StopAnimating();
    if (Pool) Pool->PoolObject(bubble->BubbleModel().Instance, true);
}

InfoBubbleDialog* InfoBubbleManager::FindShowing(const std::string& id) const {
    for (const auto& bubble : bubbles_) {
        if (bubble && bubble->BubbleModel().Id == id) return bubble;
    }
    return nullptr;
}

}  // namespace TalwickSdk
