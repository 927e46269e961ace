#include "game/meta/reveal/reward_utils.h"

#include "game/meta/reveal/pralo_reveal_panel.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace {

PraloRevealPanel::Replacements AnimationsFor(const std::string& boxIcon) {
    PraloRevealPanel::Replacements animations;
    if (boxIcon.empty()) return animations;
    SpriteManager::Instance()->GetMappedSprite(boxIcon, [&animations](const Asset<Sprite>& sprite) {
        if (auto name = RevealPanelAnimationHelper::GetAnimationNameBySpriteName(sprite))
            animations["pibble"] = *name;
    });
    return animations;
}

}  // namespace

void RewardUtils::ShowRevealPanel(const TransactionResultModel& reward,
                                  std::function<void()> onPanelClosedCallback, PanelBehavior panelBehaviour,
                                  const std::string& boxIcon) {
    const auto populate = [reward, animations = AnimationsFor(boxIcon),
                           onClosed = std::move(onPanelClosedCallback)](PraloRevealPanel& panel) {
        panel.OnComplete(onClosed);
        panel.Populate(&reward, {}, animations);
    };
    PanelsEvents::ShowPanel(PraloRevealPanel::PanelName, panelBehaviour,
                            WithPanel<PraloRevealPanel>(populate), {}, PraloRevealPanel::PanelsManagerId);
}
