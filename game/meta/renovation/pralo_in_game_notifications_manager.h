// The three dots that lead the player between the factory, the house and its task list. A start-up step of
// the game's scene, after the renovation. Each of its dots has one reason or none.
#pragma once

#include <string>

#include "game/meta/navigation/navigation_hud.h"
#include "sdk/presentation/attention/in_game_notifications.h"

class PraloInGameNotificationsManager : public InGameNotificationManager {
public:
    static constexpr const char* WORKSHOP_NAV_BUTTON_NOTIFICATION = "WorkshopNavButtonNotification";
    static constexpr const char* META_NAV_BUTTON_NOTIFICATION = "MetaNavButtonNotification";
    static constexpr const char* RENOVATION_PANEL_BUTTON_NOTIFICATION = "RenovationPanelButtonNotification";

protected:
    void OnEnable() override;
    void CheckInitialNotifications() override;

private:
    void CurrencyChanged(const std::string& key, int change);
    void TabEntered(NavigationHud::NavigationButtonState tab);
    void SyncWhileInTheHouse();
    void Sync(const std::string& badge, bool wanted);

    bool workshopVisited_ = false;
};
