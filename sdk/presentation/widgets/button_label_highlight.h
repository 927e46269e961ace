// Moves a button's label down while the button is held. It sits on the button's object.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace Engine {
class Button;
}

namespace TalwickSdk {

class ButtonLabelHighlight : public Component, public IPointerHandler {
public:
    Ref<Transform> Target;
    /// Hidden while the button is held.
    Ref<GameObject> ThingToDisable;
    Ref<Button> ButtonScript;
    float Offset = 0;

    void Describe(Fields& fields) override;

    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerExit(const Touch& touch) override;

protected:
    void OnDisable() override { SetHeld(false); }

private:
    void SetHeld(bool held);

    bool isHoldingDown_ = false;
};

}  // namespace TalwickSdk
