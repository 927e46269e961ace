// The records of local notifications. Their times are on the device's local clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

namespace LocalNotificationConstants {
constexpr const char* SEND_ON_START = "start";
constexpr const char* SEND_ON_SAVE = "save";
constexpr const char* SEND_ON_START_AND_SAVE = "start_and_save";
}  // namespace LocalNotificationConstants

struct LocalNotificationModel {
    /// Also the last part of the keys of its texts.
    std::string Id;
    /// One of LocalNotificationConstants; with anything else it is only sent on request.
    std::string SendType;
    /// Seconds added to every delay.
    double Offset = 0;
    std::string SmallIcon;
    std::string LargeIcon;

    void Describe(Fields& fields);
};

/// The title data "local_notifications".
struct LocalNotificationsModel {
    std::vector<LocalNotificationModel> Notifications;
    bool CancelAllOnStart = true;

    void Describe(Fields& fields);
};

/// A platform creates its own kind, and schedules no other.
struct IGameNotification {
    virtual ~IGameNotification() = default;

    /// The platform's.
    std::optional<int> Id;
    /// The configured id that it was sent for.
    std::string LNId;
    std::string Title;
    std::string Body;
    /// No platform here shows it.
    std::string Subtitle;
    /// The channel's id.
    std::string Group;
    std::optional<int> BadgeNumber;
    DateTime DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;

    bool Scheduled() const { return scheduled_; }
    void OnScheduled() { scheduled_ = true; }

private:
    bool scheduled_ = false;
};

using GameNotification = std::shared_ptr<IGameNotification>;

struct PendingNotification {
    /// Throws when there is no notification.
    explicit PendingNotification(GameNotification notification);

    GameNotification Notification;
    /// Schedule it again after the clear that greets a returning player.
    bool Reschedule = false;
};

using PendingNotificationList = std::vector<std::shared_ptr<PendingNotification>>;

struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    NotificationStyle Style = NotificationStyle::Popup;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<std::int64_t> VibrationPattern;
};

/// Flags.
enum class OperatingMode {
    NoQueue = 0,
    /// Hold notifications back until the game loses focus.
    Queue = 1,
    ClearOnForegrounding = 2,
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
};

/// The device's clock, in its own zone.
DateTime LocalNow();

}  // namespace TalwickSdk
