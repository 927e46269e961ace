/*
 * Turns grants into reveal panels, at once or when the player is free to look. Purchases and
 * calendar rewards arrive as events, and subscriptions are asked for once a minute. What need not
 * be shown at once goes through RevealWhenFree, one coroutine for each result. Both coroutines
 * first wait for loaded_, which the loading event completes, so a result that arrives early is
 * held until then.
 */
#include "game/meta/live/live_rewards.h"

#include "engine/scene/scene.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/reveal/reveal_queue.h"
#include "game/meta/reveal/reward_utils.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/live/calendar/calendar_grid_items.h"
#include "sdk/live/shop/shop_manager.h"
#include "sdk/live/shop/shop_placement.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace {

constexpr double SubscriptionCheckSeconds = 60;

void Reveal(const TransactionResultModel& result) {
    RewardUtils::ShowRevealPanel(result, {}, PanelBehavior::ClearStack);
}

/// The cards come out of the box that the item's Data names.
void RevealPurchase(const ShopItemModel& item, const TransactionResultModel& result) {
    // Without a Box entry the map stays empty and no animation is replaced.
    PraloRevealPanel::Replacements animations;
    if (item.Data.contains("Box")) animations["pibble"] = item.Data.at("Box").ToText();
    RevealQueue::Instance()->Add({.Reward = result, .Animations = animations});
}

bool IsScreenFree() {
    return !PanelManagerInstance::Instance()->IsSomethingInFront() && !IsPlayerBeingLed();
}

}  // namespace

bool IsPlayerBeingLed() {
    const auto story = MetaAnimationSequenceManager::Instance();
    // A scene may have no story manager, which counts as no story playing. The tutorials manager
    // is not tested, so it must exist by the time this is called.
    return (story && story->IsPlayingSequence()) || TutorialsManager::Instance()->IsAnyTutorialRunning();
}

void LiveRewards::OnEnable() {
    WhileEnabled(ShopManager::OnPurchaseSuccess,
                 [this](const std::string& id, const TransactionResultModel& result,
                        const auto* /*purchase*/) { Purchased(id, result); });
    WhileEnabled(CalendarEvents::OnRewardsGranted, Reveal);
    WhileEnabled(DependencyManager::OnEverythingLoaded, [this] { loaded_(); });
    StartRoutine(PaySubscriptions());
}

void LiveRewards::Purchased(const std::string& shopItemId, const TransactionResultModel& result) {
    // An open shop means that the player is watching for the purchase, so it is revealed at once
    // with its box. Otherwise it waits its turn and is shown without one.
    if (Scenes::FindFirst<ShopDialog>() == nullptr) {
        StartRoutine(RevealWhenFree(result));
    } else {
        RevealPurchase(*ShopManager::Instance()->GetShopItemModel(shopItemId), result);
    }
}

Routine LiveRewards::PaySubscriptions() {
    co_await loaded_;
    while (true) {
        for (const auto& [group, result] : ShopManager::Instance()->GetSubscriptionRewards())
            StartRoutine(RevealWhenFree(result));
        co_await RealSeconds(SubscriptionCheckSeconds);
    }
}

// The result is taken by value because the coroutine outlives the call, and a reference to the
// event's argument could dangle by the time of the reveal.
Routine LiveRewards::RevealWhenFree(TransactionResultModel result) {
    co_await loaded_;
    // The first wait lets the scene's own greeting go first.
    co_await RealSeconds(1);
    while (!IsScreenFree()) co_await RealSeconds(1);
    Reveal(result);
}
