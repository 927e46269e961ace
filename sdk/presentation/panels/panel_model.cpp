/*
 * Exposes a panel's configuration to Fields under the names given here; a field added to the
 * struct needs a line here too.
 */
#include "sdk/presentation/panels/panel_model.h"

#include "engine/core/fields.h"

namespace TalwickSdk {

void PanelConfigModel::Describe(Fields& fields) {
    fields("PanelName", PanelName);
    fields("UseOverlay", UseOverlay);
    fields("SendAnalyticsEvent", SendAnalyticsEvent);
    fields("AcceptHardwareBack", AcceptHardwareBack);
    fields("Position", Position);
    fields("WaitForPanelAnimations", WaitForPanelAnimations);
}

}  // namespace TalwickSdk
