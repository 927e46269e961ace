// Between the notification service, which owns it, and the device's notification centre.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/live/notifications/notification_models.h"

namespace TalwickSdk {

class IGameNotificationsPlatform : public Object {
public:
    Event<GameNotification> NotificationReceived;

    virtual GameNotification CreateNotification() const = 0;
    /// Gives the notification an id if it has none.
    virtual void ScheduleNotification(IGameNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() {}
    virtual void OnBackground() {}
};

struct AndroidGameNotification final : IGameNotification {
    const std::string& DeliveredChannel() const { return Group; }
};

/// The desktop's centre works like Android's, so this serves both.
class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
public:
    /// The first channel is the default.
    explicit AndroidNotificationsPlatform(const std::vector<GameNotificationChannel>& channels);

    std::string DefaultChannelId;

    GameNotification CreateNotification() const override;
    void ScheduleNotification(IGameNotification& notification) override;
    void CancelNotification(int id) override;
    void DismissNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
};

}  // namespace TalwickSdk
