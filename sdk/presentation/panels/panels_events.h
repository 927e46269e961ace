// How panels are opened and closed. Every request and notice carries the id of one PanelsManager.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/presentation/panels/panel_game_object.h"
#include "sdk/presentation/panels/panel_model.h"

namespace TalwickSdk::PanelsEvents {

inline Event<std::string, PanelBehavior, PanelAction, PanelAction, int> OnShowPanel;
inline Event<PanelConfigModel, PanelBehavior, PanelAction, PanelAction, int> OnShowNewPanel;
inline Event<int> OnBack;
inline Event<int, float> OnShowOverlay;
inline Event<int, float> OnHideOverlay;
inline Event<int> OnShowPanelSystemManager;
inline Event<int> OnHidePanelSystemManager;

inline Event<PanelModel, int> OnPanelStartShowing;
inline Event<PanelModel, int> OnPanelShown;
inline Event<PanelModel, int> OnPanelStartHiding;
inline Event<PanelModel, int> OnPanelHidden;
inline Event<> OnPanelStackIsEmpty;

/// `preAction` fills the panel in before it shows; `postAction` runs once it is on the stack. Either may
/// run long after this returns, so guard what they capture.
void ShowPanel(const std::string& panelName, PanelBehavior previousPanelBehavior,
               const PanelAction& preAction = {}, const PanelAction& postAction = {}, int pmId = 0);
/// For a panel that the manager may have no configuration of.
void ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                  const PanelAction& preAction = {}, const PanelAction& postAction = {}, int pmId = 0);
/// Closes the top panel. It is dropped while another is hiding.
void Back(int pmId = 0);
void ShowOverlay(int pmId, float duration);
void HideOverlay(int pmId, float duration);
void ShowPanelSystemManager(int psmId);
void HidePanelSystemManager(int pmId);

void PanelStartShowing(const PanelModel& panel, int pmId);
void PanelShown(const PanelModel& panel, int pmId);
void PanelStartHiding(const PanelModel& panel, int pmId);
void PanelHidden(const PanelModel& panel, int pmId);
void PanelStackIsEmpty();

}  // namespace TalwickSdk::PanelsEvents

namespace TalwickSdk {

/// A PanelAction that hands `action` the T on the panel's root: `WithPanel<Shop>([](Shop& shop) {...})`.
template <class T, class F>
PanelAction WithPanel(F action) {
    return [action = std::move(action)](PanelGameObject* panel) mutable {
        if (T* component = panel != nullptr ? panel->Owner().Get<T>() : nullptr) action(*component);
    };
}

}  // namespace TalwickSdk
