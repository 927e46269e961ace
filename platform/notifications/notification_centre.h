// The device's notifications. The application installs the real centre for a run; without one a
// SimulatedNotificationCentre answers, which shows nothing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Platform {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    /// 0 shows nothing, 2 is silent, 3 is normal and 4 pops up.
    int Importance = 3;
    bool BypassDnd = false;
    bool Badge = false;
    bool Lights = false;
    bool Vibrate = false;
    std::vector<std::int64_t> Pattern;
    /// On a locked screen: -1 hidden, 0 without its text, 1 whole.
    int Visibility = 1;
};

struct Notification {
    std::string ChannelId;
    std::string Title;
    std::string Text;
    /// Sprite keys.
    std::string SmallIcon;
    std::string LargeIcon;
    std::optional<int> Number;
    /// Unix seconds.
    double FireTime = 0;
};

class NotificationCentre {
public:
    /// With its id, on the main thread, when a notification has come due.
    static inline Engine::Event<int, Notification> OnReceived;

    virtual ~NotificationCentre() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces the one that is scheduled under the same id.
    virtual void Schedule(int id, const Notification& notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    /// These two are for what is on display.
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;
};

/// Remembers what it was asked to do.
class SimulatedNotificationCentre final : public NotificationCentre {
public:
    std::vector<NotificationChannel> Channels;
    std::map<int, Notification> Scheduled;

    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    void Schedule(int id, const Notification& notification) override { Scheduled[id] = notification; }
    void CancelScheduled(int id) override { Scheduled.erase(id); }
    void CancelAllScheduled() override { Scheduled.clear(); }
    void Dismiss(int /*id*/) override {}
    void DismissAll() override {}
};

namespace Notifications {

void Install(std::shared_ptr<NotificationCentre> centre);
NotificationCentre& Centre();
/// What answers in this run while nothing is installed.
SimulatedNotificationCentre& Simulated();
/// Not negative, and different each time.
int NewId();

}  // namespace Notifications
}  // namespace Platform
