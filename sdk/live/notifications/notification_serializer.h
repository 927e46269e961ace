// The file that keeps notifications for a returning player.
#pragma once

#include <string>
#include <vector>

#include "sdk/live/notifications/notification_models.h"

namespace TalwickSdk {

class IGameNotificationsPlatform;

class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const PendingNotificationList& notifications) = 0;
    /// Nothing from a file that is missing or cannot be read to its end.
    virtual std::vector<GameNotification> Deserialize(const IGameNotificationsPlatform& platform) = 0;
};

/// A little-endian binary file in the data folder.
class DefaultSerializer final : public IPendingNotificationsSerializer {
public:
    static constexpr char Version = 0;

    explicit DefaultSerializer(std::string filename) : filename_(std::move(filename)) {}

    void Serialize(const PendingNotificationList& notifications) override;
    std::vector<GameNotification> Deserialize(const IGameNotificationsPlatform& platform) override;

private:
    std::string filename_;
};

}  // namespace TalwickSdk
