/*
 * Keeps a floating button over an anchor in the house and switches it between two forms, depending
 * on whether the level's tasks are all completed. Show stores the anchor and picks the form before
 * the content appears; while it is active, OnLateUpdate moves it along. OnClick asks the manager
 * again instead of relying on the form last shown.
 */
#include "game/meta/renovation/meta_task_panel_button.h"

#include "engine/core/fields.h"
#include "game/factory/camera/main_camera.h"
#include "game/meta/navigation/navigation_buttons.h"
#include "game/meta/renovation/meta_tasks_dialog.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/presentation/panels/panels_events.h"

void MetaTaskPanelButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Content", Content);
    fields("PanelButton", PanelButton);
    fields("WorkshopButton", WorkshopButton);
    fields("Offset", Offset);
    fields.Operation("OnClick", this, &MetaTaskPanelButton::OnClick);
}

void MetaTaskPanelButton::Show(Transform* position) {
    position_ = position;
    RefreshButtonToShow();
    Content->SetActive(true);
}

void MetaTaskPanelButton::RefreshButtonToShow() const {
    const bool done = MetaTasksManager::Instance()->AreAllTasksCompleted();
    WorkshopButton->SetActive(done);
    PanelButton->SetActive(!done);
}

void MetaTaskPanelButton::OnClick() {
    if (MetaTasksManager::Instance()->AreAllTasksCompleted()) {
        return NavigationHud::Instance()->SelectButtonOfType(typeid(WorkshopNavigationButton));
    }
    PanelsEvents::ShowPanel(MetaTasksDialog::PanelName, PanelBehavior::ClearStack,
                            WithPanel<MetaTasksDialog>([](MetaTasksDialog& dialog) { dialog.Populate(); }));
}

void MetaTaskPanelButton::OnLateUpdate() {
    // Without an anchor the content stays where it is. The offset is added before the projection,
    // so it is measured in the world and not in pixels.
    if (!IsActive() || !position_) return;
    Content->GetTransform().SetPosition(
        MainCamera::Instance()->Camera->WorldToScreen(position_->Position() + Offset));
}
