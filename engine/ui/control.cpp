/*
 * Turns touches into a press that can be seen and a call of Activate. A press sets `sunk_` to 1, a
 * release lets a tween bring it back to 0, and Modify turns that depth into a distortion of the
 * picture for the control and all below it. The area that can be hit stays as it was.
 */
#include "engine/ui/control.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

/// What a pressed control loses of its width and height, and at most in units, so that wide rows stay calm.
constexpr Vec2 Squash{0.04F, 0.08F};
constexpr float MostSquashUnits = 14;
constexpr float SinkUnits = 4;
constexpr float RiseSeconds = 0.22F;

}  // namespace

void Control::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Interactable", interactable_);
    fields("TargetImage", TargetImage);
    fields("DisabledSprite", DisabledSprite);
    fields("DimWhenDisabled", DimWhenDisabled);
    fields("Silent", Silent);
    fields("Sink", Sink);
    fields("TouchMargin", TouchMargin);
    fields.Operation("SetInteractable", this, &Control::SetInteractable);
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshLook();
}

bool Control::IsUsable() const {
    // One enabled group that is not interactable, on this object or anywhere above, is enough to
    // block it.
    for (const GameObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group != nullptr && group->IsEnabled() && !group->Interactable) return false;
    }
    return interactable_ && IsActiveAndEnabled();
}

void Control::OnPointerDown(const Touch& /*touch*/) {
    if (!IsUsable()) return;
    pressed_ = true;
    // A rise still under way would go on pulling `sunk_` back up under the finger.
    rising_.Kill();
    sunk_ = 1;
    if (!Silent) OnAnyPressed.Raise();
}

void Control::OnPointerUp(const Touch& /*touch*/) {
    Release();
}

void Control::OnPointerExit(const Touch& /*touch*/) {
    Release();
}

void Control::OnPointerClick(const Touch& /*touch*/) {
    // Asked again, since the control may have become unusable after the press.
    if (IsUsable()) Activate();
}

void Control::Modify(CanvasState& state) const {
    const float depth = sunk_ * Sink;
    const RectTransform* rect = GetRect();
    if (depth == 0 || rect == nullptr) return;

    // At full depth a control of 700 by 100 units gets 0.98 by 0.92: the width is held to 14
    // units, the height loses its 8 percent. The floor of 1 avoids dividing by zero.
    const Vec2 scale = 1.0F - depth * glm::min(Squash, MostSquashUnits / glm::max(rect->Size(), 1.0F));
    const Vec2 middle = rect->WorldBounds().Center();
    const Vec2 drop = rect->LocalToWorld().ApplyToVector({0, -SinkUnits * depth});
    // The first part of the offset keeps the centre in place while shrinking, so only the drop
    // moves it.
    state.Distortion = state.Distortion * Affine::From(middle * (1.0F - scale) + drop, 0, scale);
}

void Control::OnEnable() {
    RefreshLook();
}

void Control::OnDisable() {
    rising_.Kill();
    pressed_ = false;
    sunk_ = 0;
}

void Control::Release() {
    // Leaving and lifting both end up here; just the first after a press starts the rise.
    if (!std::exchange(pressed_, false)) return;
    rising_ =
        Tween::Count(this, sunk_, 0, RiseSeconds, [this](double sunk) { sunk_ = static_cast<float>(sunk); });
    // OutBack overshoots, so `sunk_` dips below 0 and the control swells briefly before it
    // settles.
    rising_.Eased(Ease::OutBack).Unscaled();
}

void Control::RefreshLook() {
    Image* image = TargetImage ? TargetImage.Get() : Owner().Get<Image>();
    // Goes by the control's own switch alone, so a blocking group does not dim it.
    if (image != nullptr) image->SetDimmed(DimWhenDisabled && !interactable_, DisabledSprite);
}

}  // namespace Engine
