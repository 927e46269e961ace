// A control that a click switches on and off.
#pragma once

#include "engine/scene/binding.h"
#include "engine/ui/control.h"

namespace Engine {

class Toggle final : public Control {
public:
    /// Each is active only in its state. Either may be empty.
    Ref<GameObject> WhenOn;
    Ref<GameObject> WhenOff;
    Bindings OnChanged;
    Event<bool> OnValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn_; }
    /// Tells the listeners, if it is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

private:
    void OnEnable() override;
    void Activate() override { SetOn(!isOn_); }

    bool isOn_ = false;
};

}  // namespace Engine
