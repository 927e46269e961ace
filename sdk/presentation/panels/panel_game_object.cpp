/*
 * Raises a panel's stage events and tells the manager how long to wait between them. The manager
 * calls StartShowing or StartHiding, waits for the returned duration, then calls the matching
 * Complete method; Close goes the other way, from the panel to the manager above it.
 */
#include "sdk/presentation/panels/panel_game_object.h"

#include "engine/core/fields.h"
#include "engine/ui/animator.h"
#include "sdk/presentation/panels/panels_manager.h"

namespace TalwickSdk {

void PanelGameObject::Describe(Fields& fields) {
    fields("MaxWidth", MaxWidth);
    fields("MaxHeight", MaxHeight);
    fields("InDuration", InDuration);
    fields("OutDuration", OutDuration);
    fields.Operation("PanelStartedShowing", this, &PanelGameObject::PanelStartedShowing);
    fields.Operation("PanelFullyShown", this, &PanelGameObject::PanelFullyShown);
    fields.Operation("PanelStartedHiding", this, &PanelGameObject::PanelStartedHiding);
    fields.Operation("PanelFullyHidden", this, &PanelGameObject::PanelFullyHidden);
    fields.Operation("Close", this, &PanelGameObject::Close);
}

float PanelGameObject::StartShowing() {
    PanelStartedShowing();
    return InDuration;
}

float PanelGameObject::StartHiding() {
    PanelStartedHiding();
    return OutDuration;
}

// The manager is looked up on each call, so a panel with no PanelsManager among its parents
// ignores Close.
void PanelGameObject::Close() {
    if (auto* manager = Owner().GetInParents<PanelsManager>()) manager->Close(*this);
}

void PanelAnimatorGameObject::Describe(Fields& fields) {
    PanelGameObject::Describe(fields);
    fields("InAnimationName", InAnimationName);
    fields("OutAnimationName", OutAnimationName);
}

// The state starts before the base raises the event. The returned time is InDuration, so that
// field has to match the animation by hand.
float PanelAnimatorGameObject::StartShowing() {
    Play(InAnimationName);
    return PanelGameObject::StartShowing();
}

float PanelAnimatorGameObject::StartHiding() {
    Play(OutAnimationName);
    return PanelGameObject::StartHiding();
}

void PanelAnimatorGameObject::Play(const std::string& state) const {
    if (auto* animator = Owner().Get<Animator>()) animator->Play(state);
}

}  // namespace TalwickSdk
