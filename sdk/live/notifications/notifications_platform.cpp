#include "sdk/live/notifications/notifications_platform.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "platform/notifications/notification_centre.h"

namespace TalwickSdk {

namespace {

using Platform::Notifications::Centre;

Platform::NotificationChannel ToCentre(const GameNotificationChannel& channel) {
    return {.Id = channel.Id,
            .Name = channel.Name,
            .Description = channel.Description,
            .Importance = static_cast<int>(channel.Style),
            .BypassDnd = channel.HighPriority,
            .Badge = channel.ShowsBadge,
            .Lights = channel.ShowLights,
            .Vibrate = channel.Vibrates,
            .Pattern = channel.VibrationPattern,
            .Visibility = static_cast<int>(channel.Privacy)};
}

Platform::Notification ToCentre(const IGameNotification& notification) {
    return {.ChannelId = notification.Group,
            .Title = notification.Title,
            .Text = notification.Body,
            .SmallIcon = notification.SmallIcon,
            .LargeIcon = notification.LargeIcon,
            .Number = notification.BadgeNumber,
            .FireTime = Time::Utc() + (notification.DeliveryTime - LocalNow()).count()};
}

GameNotification FromCentre(int id, const Platform::Notification& record) {
    auto notification = std::make_shared<AndroidGameNotification>();
    notification->Id = id;
    notification->Group = record.ChannelId;
    notification->Title = record.Title;
    notification->Body = record.Text;
    notification->SmallIcon = record.SmallIcon;
    notification->LargeIcon = record.LargeIcon;
    notification->BadgeNumber = record.Number;
    notification->DeliveryTime = TimeHelper::ToLocal(DateTime(DateTime::duration(record.FireTime)));
    return notification;
}

}  // namespace

AndroidNotificationsPlatform::AndroidNotificationsPlatform(
    const std::vector<GameNotificationChannel>& channels) {
    if (!channels.empty()) DefaultChannelId = channels.front().Id;
    for (const GameNotificationChannel& channel : channels) Centre().RegisterChannel(ToCentre(channel));
    Platform::NotificationCentre::OnReceived.Subscribe(this,
                                                       [this](int id, const Platform::Notification& record) {
                                                           NotificationReceived.Raise(FromCentre(id, record));
                                                       });
}

GameNotification AndroidNotificationsPlatform::CreateNotification() const {
    auto notification = std::make_shared<AndroidGameNotification>();
    notification->Group = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
    if (dynamic_cast<AndroidGameNotification*>(&notification) == nullptr) {
        throw std::invalid_argument(
            "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    }
    if (!notification.Id) notification.Id = Platform::Notifications::NewId();
    Centre().Schedule(*notification.Id, ToCentre(notification));
    notification.OnScheduled();
}

void AndroidNotificationsPlatform::CancelNotification(int id) {
    Centre().CancelScheduled(id);
}

void AndroidNotificationsPlatform::DismissNotification(int id) {
    Centre().Dismiss(id);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    Centre().CancelAllScheduled();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
    Centre().DismissAll();
}

}  // namespace TalwickSdk
