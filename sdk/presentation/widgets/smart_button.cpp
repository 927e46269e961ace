/*
 * Routes one click to the panels or to analytics, depending on UseAs. Each action reads only its
 * own fields: ShowPanel and the custom event share Value, and both panel actions use
 * PanelsManagerId to say which manager is meant.
 */
#include "sdk/presentation/widgets/smart_button.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/presentation/panels/panels_events.h"

namespace TalwickSdk {

void SmartButton::Describe(Fields& fields) {
    fields("Button", Button);
    fields("UseAs", UseAs);
    fields("Value", Value);
    fields("PreviousPanelBehavior", PreviousPanelBehavior);
    fields("PanelsManagerId", PanelsManagerId);
    fields("UserAction", UserAction);
    fields("UiLocation", UiLocation);
    fields("UiElement", UiElement);
    fields("UiElementType", UiElementType);
    // Published under this name so that a button in a scene can be bound to it.
    fields.Operation("OnClick", this, &SmartButton::OnClick);
}

void SmartButton::OnClick() {
    // May be empty, in which case the two analytics actions do nothing and the panel actions still
    // work.
    const auto analytics = AnalyticsManager::Instance();
    switch (UseAs) {
        case Usage::ShowPanel:
            PanelsEvents::ShowPanel(Value, PreviousPanelBehavior, PreAction, PostAction, PanelsManagerId);
            break;
        case Usage::Back:
            PanelsEvents::Back(PanelsManagerId);
            break;
        case Usage::SendAnalyticsCustomEvent:
            if (analytics) analytics->TrackCustomEvent(Value);
            break;
        case Usage::SendAnalyticsUiEvent:
            if (analytics)
                analytics->TrackUIInteractionEvent(UserAction, UiLocation, UiElement, UiElementType);
            break;
    }
}

}  // namespace TalwickSdk
