// Gives the button on its object one of four actions, chosen in the scene file. Bind the button's OnClick to
// "OnClick".
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/presentation/panels/panel_model.h"

namespace Engine {
class Button;
}

namespace TalwickSdk {

class SmartButton : public Component {
public:
    enum class Usage { ShowPanel, Back, SendAnalyticsCustomEvent, SendAnalyticsUiEvent };

    Ref<Engine::Button> Button;
    Usage UseAs = Usage::ShowPanel;
    /// The name of the panel, or of the custom event.
    std::string Value;
    PanelBehavior PreviousPanelBehavior = PanelBehavior::KeepInStack;
    /// Only code can set these two.
    PanelAction PreAction;
    PanelAction PostAction;
    int PanelsManagerId = 0;
    std::string UserAction;
    std::string UiLocation;
    std::string UiElement;
    std::string UiElementType;

    void Describe(Fields& fields) override;

    void OnClick();
};

}  // namespace TalwickSdk
