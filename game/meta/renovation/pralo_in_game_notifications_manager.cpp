/*
 * Keeps three badges in step with what the player can do next. Currency gains, completed tasks and
 * tab changes each work out again the badges they can affect, and Sync turns the answer into a
 * show or a clear. One piece of state is kept between events: whether the workshop has been
 * entered since the initial check.
 */
#include "game/meta/renovation/pralo_in_game_notifications_manager.h"

#include "game/factory/extensions/model_extensions.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/foundation/player/player_events.h"

namespace {
bool CanRenovate() {
    return MetaTasksManager::Instance()->CanCompleteAnyActiveTask();
}
}  // namespace

void PraloInGameNotificationsManager::OnEnable() {
    InGameNotificationManager::OnEnable();
    WhileEnabled(PlayerEvents::OnCurrencyBalanceChanged, &PraloInGameNotificationsManager::CurrencyChanged);
    WhileEnabled(MetaTasksManager::OnTaskCompleted, &PraloInGameNotificationsManager::SyncWhileInTheHouse);
    WhileEnabled(NavigationHud::OnStateChange, &PraloInGameNotificationsManager::TabEntered);
}

void PraloInGameNotificationsManager::CheckInitialNotifications() {
    workshopVisited_ = false;
    // A level without a house opens on the factory, and nothing need lead there.
    Sync(WORKSHOP_NAV_BUTTON_NOTIFICATION, MetaTasksManager::Instance()->IsMetaActive());
    Sync(RENOVATION_PANEL_BUTTON_NOTIFICATION, CanRenovate());
}

void PraloInGameNotificationsManager::CurrencyChanged(const std::string& key, int change) {
    // A loss of currency changes nothing here; a completed task brings its own sync.
    if (key != Currencies::Renovation || change <= 0) return;
    Sync(META_NAV_BUTTON_NOTIFICATION, CanRenovate());
    Sync(RENOVATION_PANEL_BUTTON_NOTIFICATION, CanRenovate());
}

void PraloInGameNotificationsManager::TabEntered(NavigationHud::NavigationButtonState tab) {
    if (tab == NavigationHud::NavigationButtonState::WORKSHOP) {
        workshopVisited_ = true;
        Sync(WORKSHOP_NAV_BUTTON_NOTIFICATION, false);
        Sync(META_NAV_BUTTON_NOTIFICATION, CanRenovate());
    } else if (tab == NavigationHud::NavigationButtonState::LAB) {
        SyncWhileInTheHouse();
    }
}

void PraloInGameNotificationsManager::SyncWhileInTheHouse() {
    // Also after a task: currency that was gained in the house has lit this one, and is now spent.
    Sync(META_NAV_BUTTON_NOTIFICATION, false);
    // In the house this badge has two reasons: no task is left, or the workshop has not been
    // entered yet.
    Sync(WORKSHOP_NAV_BUTTON_NOTIFICATION,
         MetaTasksManager::Instance()->AreAllTasksCompleted() || !workshopVisited_);
    Sync(RENOVATION_PANEL_BUTTON_NOTIFICATION, CanRenovate());
}

void PraloInGameNotificationsManager::Sync(const std::string& badge, bool wanted) {
    // Events often repeat an answer that already holds, so a badge is neither shown twice nor
    // cleared when it is not there.
    if (wanted == HasActiveNotification(badge)) return;
    if (wanted) {
        ShowNotification(badge);
    } else {
        ClearNotification(badge);
    }
}
