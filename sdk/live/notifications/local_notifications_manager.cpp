#include "sdk/live/notifications/local_notifications_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/fields.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/foundation/helpers/config_helper.h"

namespace TalwickSdk {

void LocalNotificationsManager::Describe(Fields& fields) {
    LoadableSingleton::Describe(fields);
    fields("AutoBadging", AutoBadging);
    fields("Mode", Mode);
    fields("DefaultChannelId", DefaultChannelId);
    fields("DefaultChannelName", DefaultChannelName);
    fields("DefaultChannelDescription", DefaultChannelDescription);
}

void LocalNotificationsManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(IdleUserManager::OnIdleUserSaved, &LocalNotificationsManager::SetOnSaveLocalNotifications);
}

void LocalNotificationsManager::OnDestroy() {
    if (service_) service_->Shutdown();
}

void LocalNotificationsManager::OnFocus(bool focused) {
    if (initialized_) service_->OnFocusChanged(focused);
}

void LocalNotificationsManager::StartLoading() {
    if (!service_) service_ = std::make_unique<AndroidLocalNotificationService>(Mode, AutoBadging);
    Initialize();
    FinishedLoading(true);
    StartTask(TickEverySecond());
}

void LocalNotificationsManager::Initialize() {
    if (std::exchange(initialized_, true))
        throw std::logic_error("NotificationsManager already initialized.");
    if (const auto config = ConfigHelper::LoadConfig<LocalNotificationsModel>("local_notifications")) {
        service_->Initialize(config->Notifications,
                             {{DefaultChannelId, DefaultChannelName, DefaultChannelDescription}});
        if (config->CancelAllOnStart) service_->CancelAllNotifications();
    }
    SetInitialLocalNotifications();
}

Routine LocalNotificationsManager::TickEverySecond() {
    for (;;) {
        service_->Tick();
        co_await Seconds(1);
    }
}

ILocalNotificationService& LocalNotificationsManager::Service() const {
    if (!initialized_) throw std::logic_error("Must call Initialize() first.");
    return *service_;
}

void LocalNotificationsManager::SendNotification(const std::string& notificationId, double seconds) {
    if (service_) service_->SendNotification(notificationId, seconds);
}

void LocalNotificationsManager::SendNotification(const GameNotification& notification, bool reschedule) {
    if (service_) service_->SendNotification(notification, reschedule);
}

GameNotification LocalNotificationsManager::SendNotification(const std::string& id, const std::string& title,
                                                             const std::string& body, DateTime deliveryTime,
                                                             std::optional<int> badgeNumber, bool reschedule,
                                                             const std::string& channelId,
                                                             const std::string& smallIcon,
                                                             const std::string& largeIcon) {
    if (!service_) return nullptr;
    return service_->SendNotification(id, title, body, deliveryTime, badgeNumber, reschedule, channelId,
                                      smallIcon, largeIcon);
}

void LocalNotificationsManager::SetInitialLocalNotifications() {
    if (service_) service_->SetInitialLocalNotifications();
}

void LocalNotificationsManager::SetOnSaveLocalNotifications() {
    if (service_) service_->SetOnSaveLocalNotifications();
}

std::vector<LocalNotificationModel> LocalNotificationsManager::GetLocalNotifications() const {
    return service_ ? service_->LocalNotifications() : std::vector<LocalNotificationModel>();
}

bool LocalNotificationsManager::HasNotification(const std::string& notificationId) const {
    return std::ranges::count(GetLocalNotifications(), notificationId, &LocalNotificationModel::Id) > 0;
}

void PushNotificationsManager::StartLoading() {
    if (Service) Service->Init();
    FinishedLoading(true);
}

}  // namespace TalwickSdk
