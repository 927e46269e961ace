#include "game/meta/reveal/reward_utils.h"

#include "game/meta/reveal/pralo_reveal_panel.h"
#include "sdk/presentation/panels/panels_events.h"

void RewardUtils::ShowRevealPanel(const TransactionResultModel& reward,
                                  std::function<void()> onPanelClosedCallback, PanelBehavior panelBehaviour) {
    const auto populate = [reward, onClosed = std::move(onPanelClosedCallback)](PraloRevealPanel& panel) {
        panel.OnComplete(onClosed);
        panel.Populate(&reward);
    };
    PanelsEvents::ShowPanel(PraloRevealPanel::PanelName, panelBehaviour,
                            WithPanel<PraloRevealPanel>(populate), {}, PraloRevealPanel::PanelsManagerId);
}
