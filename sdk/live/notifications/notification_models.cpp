#include "sdk/live/notifications/notification_models.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/fields.h"

namespace TalwickSdk {

void LocalNotificationModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("SendType", SendType);
    fields("Offset", Offset);
    fields("SmallIcon", SmallIcon);
    fields("LargeIcon", LargeIcon);
}

void LocalNotificationsModel::Describe(Fields& fields) {
    fields("Notifications", Notifications);
    fields("CancelAllOnStart", CancelAllOnStart);
}

PendingNotification::PendingNotification(GameNotification notification)
    : Notification(std::move(notification)) {
    if (!Notification) throw std::invalid_argument("a pending notification needs a notification");
}

DateTime LocalNow() {
    return TimeHelper::ToLocal(DateTime(DateTime::duration(Time::Utc())));
}

}  // namespace TalwickSdk
