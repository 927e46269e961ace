// The start-up step through which everything sends and cancels the reminders that call a player back. It
// owns the service, and stays for the run. Without the title data "local_notifications" nothing is sent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/foundation/startup/singleton.h"
#include "sdk/live/notifications/local_notification_service.h"

namespace TalwickSdk {

class LocalNotificationsManager : public LoadableSingleton<LocalNotificationsManager>,
                                  public INotificationScheduler {
public:
    /// Seconds. One that is due sooner when the player leaves is dropped.
    static constexpr double MinimumNotificationTime = 2;

    bool AutoBadging = true;
    OperatingMode Mode = OperatingMode::QueueAndClear;
    std::string DefaultChannelId = "game_channel0";
    std::string DefaultChannelName = "Default Game Channel";
    std::string DefaultChannelDescription = "Generic Notifications";

    void Describe(Fields& fields) override;
    void StartLoading() override;
    bool Initialized() const { return initialized_; }

    /// Before the step has run, these do nothing.
    void SendNotification(const std::string& notificationId, double seconds) override;
    void SendNotification(const GameNotification& notification, bool reschedule);
    GameNotification SendNotification(const std::string& id, const std::string& title,
                                      const std::string& body, DateTime deliveryTime,
                                      std::optional<int> badgeNumber = {}, bool reschedule = false,
                                      const std::string& channelId = {}, const std::string& smallIcon = {},
                                      const std::string& largeIcon = {});
    virtual void SetInitialLocalNotifications();
    virtual void SetOnSaveLocalNotifications();
    std::vector<LocalNotificationModel> GetLocalNotifications() const;
    bool HasNotification(const std::string& notificationId) const override;

    /// Before the step has run, these throw.
    GameNotification CreateNotification() const { return Service().CreateNotification(); }
    std::shared_ptr<PendingNotification> ScheduleNotification(const GameNotification& notification) {
        return Service().ScheduleNotification(notification);
    }
    void CancelNotification(const std::string& notificationId) override {
        Service().CancelNotification(notificationId);
    }
    void CancelAllNotifications() { Service().CancelAllNotifications(); }
    void DismissNotification(int id) { Service().DismissNotification(id); }
    void DismissAllNotifications() { Service().DismissAllNotifications(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

    virtual void Initialize();

private:
    ILocalNotificationService& Service() const;
    Routine TickEverySecond();

    std::unique_ptr<ILocalNotificationService> service_;
    bool initialized_ = false;
};

class IPushNotificationsService {
public:
    virtual ~IPushNotificationsService() = default;

    virtual void Init() = 0;
};

/// The start-up step for a push service, where a game has one.
class PushNotificationsManager final : public ILoadable {
public:
    static inline Event<Json> OnPushNotificationOpened;

    std::shared_ptr<IPushNotificationsService> Service;

    void StartLoading() override;
};

}  // namespace TalwickSdk
