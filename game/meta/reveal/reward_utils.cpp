/*
 * Turns a granted reward into a request for the reveal queue, after working out which animation
 * the box's sprite calls for.
 */
#include "game/meta/reveal/reward_utils.h"

#include "game/meta/reveal/reveal_queue.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace {

// The result holds at most the one key "pibble". Without an icon, or when no animation name
// belongs to the sprite, it stays empty and the request replaces nothing.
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
    RevealQueue::Instance()->Add(
        {reward, panelBehaviour, AnimationsFor(boxIcon), std::move(onPanelClosedCallback)});
}
