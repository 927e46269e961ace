/*
 * Fills the panel's slots from the current level's reward bundle, and on confirmation grants that
 * bundle, advances the level and queues the reveal. Filling the slots also collects the animation
 * overrides that the reveal receives, so PopulateReward has to run before AdvanceNextLevel for
 * them to be there.
 */
#include "game/meta/prestige/prestige_dialog.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/reveal/reveal_queue.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace {
/// The name alone would promise one of three cards that the reveal then gives.
std::string Caption(const DropableModel& drop) {
    const std::string name = LocalizationExtension::GetNameForDropable(&drop);
    const bool isCurrency = dynamic_cast<const DropableCurrencyModel*>(&drop) != nullptr;
    // A drop named Key with amount 3 reads "Key" and "x3" on two lines, with amount 1 just "Key".
    // A currency shows its amount even when it is 1.
    return isCurrency || drop.Amount > 1 ? fmt::format("{}\nx{}", name, drop.Amount) : name;
}
}  // namespace

void PrestigeDialog::Describe(Fields& fields) {
    fields("RewardItems", RewardItems);
    fields("PlusObjects", PlusObjects);
    fields("RewardsLayout", RewardsLayout);
    fields.Operation("AdvanceNextLevel", this, &PrestigeDialog::AdvanceNextLevel);
}

void PrestigeDialog::PopulateReward() {
    const auto bundle = ProgressionManager::Instance()->TryGetCurrentLevelRewardItem();
    if (RewardItems.empty() || !bundle) return;
    if (bundle->Items.empty()) return LogHelper::LogWarning("PrestigeDialog:: bundleItemModel.Items is null");

    // A panel that is filled again must not hand the reveal an override from the earlier bundle.
    animationOverride_.clear();
    std::size_t filled = 0;
    for (const auto& drop : bundle->Items) {
        if (filled < RewardItems.size() && RewardItems[filled]) {
            FillSlot(*RewardItems[filled++], *drop);
        } else {
            LogHelper::LogWarning("PrestigeDialog:: Reward grid item is null");
        }
    }
    // Plus i stands between slots i and i + 1, so it shows only if the slot after it is filled:
    // three drops light pluses 0 and 1, a single drop none.
    for (std::size_t i = 0; i < PlusObjects.size(); ++i) PlusObjects[i]->SetActive(i + 1 < filled);
    RewardsLayout->Rebuild();
}

void PrestigeDialog::FillSlot(Image& slot, const DropableModel& drop) {
    SpriteManager::ShowMapped(&slot, SpriteManagerExtension::GetDropableIconName(&drop));
    if (const auto animation = RevealPanelAnimationHelper::GetAnimationNameBySpriteName(slot.GetSprite())) {
        animationOverride_["pibble"] = *animation;
    }
    auto* caption = slot.Owner().GetInChildren<Text>();
    if (caption == nullptr) return LogHelper::LogWarning("PrestigeDialog:: rewardText is null");
    caption->SetText(Caption(drop));
    slot.Owner().SetActive(true);
}

void PrestigeDialog::AdvanceNextLevel() {
    const auto progression = ProgressionManager::Instance();
    const auto bundle = progression->TryGetCurrentLevelRewardItem();
    // Once the level has been advanced a reset is due, and a second tap must not grant the bundle
    // again.
    if (!bundle || progression->IsSoftResetDue()) return;

    // Granted before the advance, while the bundle's level is still the current one.
    const TransactionResultModel reward = ItemTransaction(bundle, 1).ApplyTransaction("AdvanceLevel", true);
    progression->AdvanceNextProgressionLevel();

    // The closing callback captures nothing of this panel and goes through the manager, so it does
    // not depend on the panel still existing.
    RevealQueue::Instance()->Add({reward, PanelBehavior::RemoveFromStack, animationOverride_,
                                  [] { ProgressionManager::Instance()->LoadNextLevel(); }});
}
