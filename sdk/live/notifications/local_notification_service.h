// Turns configured ids into notifications, and holds them back while the player is there. The
// LocalNotificationsManager owns it. Until it is initialised, nothing it is asked does anything.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/live/notifications/notification_serializer.h"
#include "sdk/live/notifications/notifications_platform.h"

namespace TalwickSdk {

class ILocalNotificationService : public Object {
public:
    virtual IGameNotificationsPlatform* GetPlatform() const = 0;
    virtual const std::vector<LocalNotificationModel>& LocalNotifications() const = 0;

    virtual void Initialize(std::vector<LocalNotificationModel> notifications,
                            const std::vector<GameNotificationChannel>& channels) = 0;
    virtual void Shutdown() = 0;
    virtual void OnFocusChanged(bool hasFocus) = 0;
    /// Once a second.
    virtual void Tick() = 0;

    virtual GameNotification CreateNotification() const = 0;
    virtual std::shared_ptr<PendingNotification> ScheduleNotification(
        const GameNotification& notification) = 0;
    virtual void SendNotification(const GameNotification& notification, bool reschedule) = 0;
    /// The configured notification, after `seconds` and its own offset, in place of the one sent before.
    virtual void SendNotification(const std::string& notificationId, double seconds) = 0;
    virtual GameNotification SendNotification(const std::string& notificationId, const std::string& title,
                                              const std::string& body, DateTime deliveryTime,
                                              std::optional<int> badgeNumber, bool reschedule,
                                              const std::string& channelId, const std::string& smallIcon,
                                              const std::string& largeIcon) = 0;
    virtual void SetInitialLocalNotifications() = 0;
    virtual void SetOnSaveLocalNotifications() = 0;

    virtual void CancelNotification(const std::string& notificationId) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void DismissAllNotifications() = 0;
};

class AndroidLocalNotificationService final : public ILocalNotificationService {
public:
    static constexpr const char* DefaultFilename = "notifications.bin";

    AndroidLocalNotificationService(OperatingMode mode, bool autoBadging)
        : Mode(mode), autoBadging_(autoBadging) {}

    OperatingMode Mode;
    /// Sent and not yet delivered, oldest first.
    PendingNotificationList PendingNotifications;
    std::unique_ptr<IPendingNotificationsSerializer> Serializer =
        std::make_unique<DefaultSerializer>(DefaultFilename);
    /// One arrived, or its time passed in the queue, while the player was there.
    Event<PendingNotification> LocalNotificationDelivered;
    Event<PendingNotification> LocalNotificationExpired;

    IGameNotificationsPlatform* GetPlatform() const override { return platform_.get(); }
    const std::vector<LocalNotificationModel>& LocalNotifications() const override { return configured_; }

    void Initialize(std::vector<LocalNotificationModel> notifications,
                    const std::vector<GameNotificationChannel>& channels) override;
    void Shutdown() override { platform_.reset(); }
    void OnFocusChanged(bool hasFocus) override;
    void Tick() override;

    GameNotification CreateNotification() const override;
    std::shared_ptr<PendingNotification> ScheduleNotification(const GameNotification& notification) override;
    void SendNotification(const GameNotification& notification, bool reschedule) override;
    void SendNotification(const std::string& notificationId, double seconds) override;
    GameNotification SendNotification(const std::string& notificationId, const std::string& title,
                                      const std::string& body, DateTime deliveryTime,
                                      std::optional<int> badgeNumber, bool reschedule,
                                      const std::string& channelId, const std::string& smallIcon,
                                      const std::string& largeIcon) override;
    void SetInitialLocalNotifications() override;
    void SetOnSaveLocalNotifications() override;

    void CancelNotification(const std::string& notificationId) override;
    void CancelAllNotifications() override;
    void DismissNotification(int id) override;
    void DismissAllNotifications() override;

private:
    bool Has(OperatingMode flag) const { return (static_cast<int>(Mode) & static_cast<int>(flag)) != 0; }
    void OnForegrounding();
    void OnBackgrounding();
    void HandOverQueue();
    bool IsWorthKeeping(const PendingNotification& pending) const;
    void SendAllOfType(std::string_view sendType);
    void OnNotificationReceived(const GameNotification& delivered);
    /// Null when none has that id.
    std::shared_ptr<PendingNotification> TakeFromQueue(std::optional<int> id);

    bool autoBadging_;
    bool inForeground_ = true;
    std::unique_ptr<IGameNotificationsPlatform> platform_;
    std::vector<LocalNotificationModel> configured_;
};

}  // namespace TalwickSdk
