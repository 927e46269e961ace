/*
 * Switches the bar from one state to another and finds tabs by their C++ class. An accepted change
 * goes to the buttons first, then to the layout and last to the listeners, who therefore find the
 * bar already redrawn.
 */
#include "game/meta/navigation/navigation_hud.h"

#include "engine/core/fields.h"
#include "engine/core/types.h"
#include "engine/ui/layout.h"
#include "game/meta/navigation/navigation_buttons.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace {

bool IsExactly(const NavigationButton& button, const std::type_info& type) {
    return typeid(button) == type;
}

}  // namespace

void NavigationHud::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("NavigationButtons", NavigationButtons);
    fields("HLayoutGroup", HLayoutGroup);
}

void NavigationHud::SetNewState(NavigationButtonState newState) {
    if (lockCounter_ > 0) return;
    // Set before the refresh, because the buttons read it back through CurrentState to tell
    // whether they are selected.
    state_ = newState;
    for (const auto& button : NavigationButtons) button->Refresh();
    // The refresh has changed the buttons' minimum sizes, so the layout has to follow it.
    if (HLayoutGroup) HLayoutGroup->Rebuild();
    OnStateChange.Raise(newState);
}

void NavigationHud::SelectButtonOfType(const std::type_info& buttonType) const {
    for (const auto& button : NavigationButtons) {
        if (IsExactly(*button, buttonType)) button->OnClick();
    }
}

bool NavigationHud::IsButtonOfTypeActive(const std::type_info& buttonType) const {
    for (const auto& button : NavigationButtons) {
        if (IsExactly(*button, buttonType)) return button->IsContentActive();
    }
    LogHelper::LogWarning(fmt::format("Button of type '{}' not found to check if is active in the hierarchy",
                                      Types::ComponentName(buttonType)));
    return false;
}
