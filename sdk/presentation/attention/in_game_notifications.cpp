/*
 * Keeps a count of reasons per notification id and shows or hides dots to match. The manager
 * changes the counts and raises static events; each dot compares the id in the event with its own.
 * An event tells nothing to a dot created after it, so a dot also reads the current state when it
 * is enabled and once everything has loaded.
 */
#include "sdk/presentation/attention/in_game_notifications.h"

#include "engine/core/fields.h"
#include "sdk/foundation/startup/dependency_manager.h"

namespace TalwickSdk {

void InGameNotificationManager::StartLoading() {
    // Must come first, so that the initial reasons are counted before this step reports that it
    // has finished.
    CheckInitialNotifications();
    FinishedLoading(true);
}

bool InGameNotificationManager::ClearNotification(const std::string& notificationId) {
    const auto entry = activeNotifications_.find(notificationId);
    if (entry == activeNotifications_.end()) return false;
    // The entry leaves the map before the event is raised, so a listener that asks
    // HasActiveNotification already gets false; the extracted node keeps the key alive during the
    // call. With two reasons, the first clear only lowers the count to 1 and the second raises the
    // event.
    if (--entry->second == 0) OnHideNotification.Raise(activeNotifications_.extract(entry).key());
    return true;
}

void InGameNotificationManager::ShowNotification(const std::string& notificationId) {
    ++activeNotifications_[notificationId];
    OnShowNotification.Raise(notificationId);
}

bool InGameNotificationManager::HasActiveNotification(const std::string& notificationId) const {
    return activeNotifications_.contains(notificationId);
}

void InGameNotificationDot::Describe(Fields& fields) {
    fields("NotificationId", NotificationId);
    fields("Notif", Notif);
}

void InGameNotificationDot::OnCreate() {
    WhileAlive(DependencyManager::OnEverythingLoaded, &InGameNotificationDot::CheckIfShouldShowNotification);
    WhileAlive(InGameNotificationManager::OnShowNotification, &InGameNotificationDot::CheckShowNotification);
    WhileAlive(InGameNotificationManager::OnHideNotification, &InGameNotificationDot::CheckHideNotification);
}

void InGameNotificationDot::OnEnable() {
    if (InGameNotificationManager::Instance()) CheckIfShouldShowNotification();
}

void InGameNotificationDot::CheckIfShouldShowNotification() {
    const auto manager = InGameNotificationManager::Instance();
    if (!NotificationId.empty() && manager && manager->HasActiveNotification(NotificationId)) {
        EnableNotification();
    } else {
        DisableNotification();
    }
}

void InGameNotificationDot::CheckShowNotification(const std::string& notificationId) {
    if (Follows(notificationId)) ShowNotification();
}

void InGameNotificationDot::CheckHideNotification(const std::string& notificationId) {
    if (Follows(notificationId)) HideNotification();
}

bool InGameNotificationDot::Follows(const std::string& notificationId) const {
    // A dot with no id follows nothing, even if an event carries an empty id.
    return !NotificationId.empty() && NotificationId == notificationId;
}

void InGameNotificationDot::SetShown(bool shown) {
    if (Notif) Notif->SetActive(shown);
}

}  // namespace TalwickSdk
