/*
 * Shifts the label and hides an object for as long as a press lasts. Every way a press can end,
 * which is release, leaving the button or being disabled, goes through SetHeld, so the label gets
 * back to its place.
 */
#include "sdk/presentation/widgets/button_label_highlight.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"

namespace TalwickSdk {

void ButtonLabelHighlight::Describe(Fields& fields) {
    fields("Target", Target);
    fields("ThingToDisable", ThingToDisable);
    fields("ButtonScript", ButtonScript);
    fields("Offset", Offset);
}

void ButtonLabelHighlight::OnPointerDown(const Touch& /*touch*/) {
    // A button that can't be used gives no feedback.
    if (ButtonScript && ButtonScript->IsUsable()) SetHeld(true);
}

void ButtonLabelHighlight::OnPointerUp(const Touch& /*touch*/) {
    SetHeld(false);
}

void ButtonLabelHighlight::OnPointerExit(const Touch& touch) {
    SetHeld(false);
    // The button is told of a release as well, so its own press ends together with the highlight.
    if (ButtonScript) ButtonScript->OnPointerUp(touch);
}

void ButtonLabelHighlight::SetHeld(bool held) {
    // Only a real change passes. With an Offset of 4, a label at y 10 goes to 6 and back to 10,
    // and the release that follows an exit doesn't lift it to 14.
    if (std::exchange(isHoldingDown_, held) == held) return;
    if (Target) Target->SetLocalPosition(Target->LocalPosition() + Vec2(0, held ? -Offset : Offset));
    if (ThingToDisable) ThingToDisable->SetActive(!held);
}

}  // namespace TalwickSdk
