#include "engine/ui/button.h"

#include "engine/core/fields.h"

namespace Engine {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("OnClick", OnClick.Calls);
}

void Button::Click() {
    // A copy, because a listener may swap the event out.
    const ClickEvent listeners = OnClick;
    listeners.Calls.Invoke();
    listeners.Raise();
}

}  // namespace Engine
