/*
 * Keeps a flag and shows it by which of two objects is active; a real change updates the objects
 * first and then tells the listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/core/fields.h"

namespace Engine {

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("IsOn", isOn_);
    fields("WhenOn", WhenOn);
    fields("WhenOff", WhenOff);
    fields("OnChanged", OnChanged);
    fields.Operation("SetOn", this, &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    SetOnWithoutNotify(on);
    OnChanged.Invoke();
    OnValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn_ = on;
    if (WhenOn) WhenOn->SetActive(on);
    if (WhenOff) WhenOff->SetActive(!on);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    // Brings the objects in line with the stored state, which is no change to report.
    SetOnWithoutNotify(isOn_);
}

}  // namespace Engine
