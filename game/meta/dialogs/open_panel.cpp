/*
 * Asks for the panel through PanelsEvents, by its name and its manager's number, so the button
 * needs no reference to either.
 */
#include "game/meta/dialogs/open_panel.h"

#include "engine/core/fields.h"
#include "sdk/presentation/panels/panels_events.h"

void OpenPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("PanelName", PanelName);
    fields("Behavior", Behavior);
    fields("ManagerId", ManagerId);
    fields.Operation("Open", this, &OpenPanel::Open);
}

void OpenPanel::Open() {
    PanelsEvents::ShowPanel(PanelName, Behavior, {}, {}, ManagerId);
}
