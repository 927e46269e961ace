// A control that calls its listeners when clicked.
#pragma once

#include "engine/scene/binding.h"
#include "engine/ui/control.h"

namespace Engine {

/// All that a click does. It is a value: `std::exchange(button->OnClick, {})` sets it aside whole.
struct ClickEvent : Event<> {
    /// From the scene file. They run before the subscribers.
    Bindings Calls;
};

class Button : public Control {
public:
    /// `WhileEnabled(button->OnClick, &Shop::Buy)`.
    ClickEvent OnClick;

    void Describe(Fields& fields) override;

    /// As a tap would, but whether usable or not.
    void Click();

private:
    void Activate() override { Click(); }
};

}  // namespace Engine
