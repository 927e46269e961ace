/*
 * Raises the event that matches each call, which lets callers and managers work without knowing
 * each other. Nothing is stored here, so a request that no listening manager with that id takes up
 * is lost.
 */
#include "sdk/presentation/panels/panels_events.h"

namespace TalwickSdk::PanelsEvents {

void ShowPanel(const std::string& panelName, PanelBehavior previousPanelBehavior,
               const PanelAction& preAction, const PanelAction& postAction, int pmId) {
    OnShowPanel.Raise(panelName, previousPanelBehavior, preAction, postAction, pmId);
}

void ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                  const PanelAction& preAction, const PanelAction& postAction, int pmId) {
    OnShowNewPanel.Raise(panel, previousPanelBehavior, preAction, postAction, pmId);
}

void Back(int pmId) {
    OnBack.Raise(pmId);
}

void ShowOverlay(int pmId, float duration) {
    OnShowOverlay.Raise(pmId, duration);
}

void HideOverlay(int pmId, float duration) {
    OnHideOverlay.Raise(pmId, duration);
}

// A manager hears this even while it is inactive, unlike the panel and overlay requests, which it
// takes only while enabled.
void ShowPanelSystemManager(int psmId) {
    OnShowPanelSystemManager.Raise(psmId);
}

void HidePanelSystemManager(int pmId) {
    OnHidePanelSystemManager.Raise(pmId);
}

void PanelStartShowing(const PanelModel& panel, int pmId) {
    OnPanelStartShowing.Raise(panel, pmId);
}

void PanelShown(const PanelModel& panel, int pmId) {
    OnPanelShown.Raise(panel, pmId);
}

void PanelStartHiding(const PanelModel& panel, int pmId) {
    OnPanelStartHiding.Raise(panel, pmId);
}

void PanelHidden(const PanelModel& panel, int pmId) {
    OnPanelHidden.Raise(panel, pmId);
}

// Carries no id, so with several managers a listener cannot tell from it whose stack ran empty.
void PanelStackIsEmpty() {
    OnPanelStackIsEmpty.Raise();
}

}  // namespace TalwickSdk::PanelsEvents
