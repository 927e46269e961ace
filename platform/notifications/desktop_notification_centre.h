// Notifications on the Linux desktop, for as long as the process lives. A thread of its own keeps the
// time, since a minimised game runs no frames, and does all the talking to the desktop, which may be slow
// or not there at all.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/core/dispatcher.h"
#include "platform/notifications/notification_centre.h"

namespace Platform {

class DesktopNotificationCentre final : public NotificationCentre {
public:
    /// Make it within a run.
    explicit DesktopNotificationCentre(std::string applicationName);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(int id, const Notification& notification) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void Dismiss(int id) override;
    void DismissAll() override;

private:
    struct Entry {
        Notification Record;
        std::string IconFile;
        int Importance;
    };
    class Desktop;

    template <class F>
    void Change(F change);
    void Work(const std::stop_token& stop);

    std::string applicationName_;
    std::map<std::string, int> importance_;
    Engine::Dispatcher mainThread_;

    /// Guards the four below.
    std::mutex lock_;
    std::map<int, Entry> scheduled_;
    std::set<int> displayed_;
    std::set<int> toClose_;
    bool changed_ = false;

    std::condition_variable_any wake_;
    std::jthread worker_;
};

}  // namespace Platform
