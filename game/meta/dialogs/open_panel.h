// Lets a button of a scene file open a panel.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "sdk/presentation/panels/panel_model.h"

class OpenPanel : public Component {
public:
    std::string PanelName;
    PanelBehavior Behavior = PanelBehavior::KeepInStack;
    int ManagerId = 0;

    void Describe(Fields& fields) override;

    void Open();
};
