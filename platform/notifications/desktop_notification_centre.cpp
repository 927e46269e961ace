/*
 * Shows notifications through libnotify from a worker thread, which sleeps until the earliest fire
 * time or a change. Scheduling, cancelling and dismissing only edit the shared maps and sets under
 * the lock and wake the worker. An entry that comes due leaves scheduled_ and its id goes to
 * displayed_; a dismissed id moves on to toClose_, from which the worker closes the bubble. The
 * worker lets go of the lock around its calls to the desktop, so a slow one does not hold up the
 * main thread.
 */
#include "platform/notifications/desktop_notification_centre.h"

#include <algorithm>
#include <chrono>

#include <libnotify/notify.h>

#include "engine/assets/assets.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"

namespace Platform {

namespace {

constexpr int NormalImportance = 3;

double UnixNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string IconFileOf(const Notification& notification) {
    const std::string& key = notification.LargeIcon.empty() ? notification.SmallIcon : notification.LargeIcon;
    const auto sprite = Engine::Assets::TryGet<Engine::Sprite>(key);
    return sprite ? sprite->File.string() : "";
}

}  // namespace

/// The worker's side. A desktop that has no notification service refuses, and that is all.
class DesktopNotificationCentre::Desktop {
public:
    explicit Desktop(const std::string& applicationName) { notify_init(applicationName.c_str()); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() {
        // The bubbles are libnotify objects, so they are released before the library is shut down.
        shown_.clear();
        notify_uninit();
    }

    void Show(int id, const Entry& entry) {
        if (entry.Importance == 0) return;
        // The desktop reads the text as markup.
        const std::unique_ptr<gchar, void (*)(gpointer)> text(
            g_markup_escape_text(entry.Record.Text.c_str(), -1), g_free);
        Handle bubble(notify_notification_new(entry.Record.Title.c_str(), text.get(), entry.IconFile.c_str()),
                      g_object_unref);
        notify_notification_set_urgency(
            bubble.get(), entry.Importance < NormalImportance ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
        if (notify_notification_show(bubble.get(), nullptr) != FALSE)
            shown_.insert_or_assign(id, std::move(bubble));
    }

    void Close(int id) {
        if (const auto bubble = shown_.extract(id)) notify_notification_close(bubble.mapped().get(), nullptr);
    }

private:
    using Handle = std::unique_ptr<NotifyNotification, void (*)(gpointer)>;

    std::map<int, Handle> shown_;
};

// worker_ is the last member, so the thread starts once all that it uses is built, and is stopped
// and joined before any of it is destroyed.
DesktopNotificationCentre::DesktopNotificationCentre(std::string applicationName)
    : applicationName_(std::move(applicationName)),
      worker_([this](const std::stop_token& stop) { Work(stop); }) {}

template <class F>
void DesktopNotificationCentre::Change(F change) {
    const std::scoped_lock lock(lock_);
    change();
    changed_ = true;
    wake_.notify_one();
}

void DesktopNotificationCentre::RegisterChannel(const NotificationChannel& channel) {
    importance_[channel.Id] = channel.Importance;
}

void DesktopNotificationCentre::Schedule(int id, const Notification& notification) {
    // Icon and importance are looked up on the caller's thread, so the worker needs neither the
    // assets nor importance_, which the lock does not guard. A channel registered later does not
    // alter this entry.
    const Entry entry{notification, IconFileOf(notification),
                      Engine::ValueOr(importance_, notification.ChannelId, NormalImportance)};
    Change([&] { scheduled_[id] = entry; });
}

void DesktopNotificationCentre::CancelScheduled(int id) {
    Change([&] { scheduled_.erase(id); });
}

void DesktopNotificationCentre::CancelAllScheduled() {
    Change([&] { scheduled_.clear(); });
}

void DesktopNotificationCentre::Dismiss(int id) {
    // An id that is not on display gives an empty node, and inserting that does nothing.
    Change([&] { toClose_.insert(displayed_.extract(id)); });
}

void DesktopNotificationCentre::DismissAll() {
    Change([&] { toClose_.merge(std::exchange(displayed_, {})); });
}

void DesktopNotificationCentre::Work(const std::stop_token& stop) {
    // The wait does not count machine sleep, so the clock is looked at again now and then.
    constexpr double LongestWait = 60;
    std::optional<Desktop> desktop;
    std::unique_lock lock(lock_);
    while (!stop.stop_requested()) {
        changed_ = false;
        const auto next =
            std::ranges::min_element(scheduled_, {}, [](const auto& e) { return e.second.Record.FireTime; });
        const double wait = next == scheduled_.end() ? LongestWait : next->second.Record.FireTime - UnixNow();
        if (!toClose_.empty()) {
            const int id = toClose_.extract(toClose_.begin()).value();
            lock.unlock();
            // The desktop exists by now: an id reaches toClose_ only from displayed_, and the
            // round that put it there made the desktop.
            desktop->Close(id);
            lock.lock();
        } else if (wait <= 0) {
            const auto due = scheduled_.extract(next);
            displayed_.insert(due.key());
            lock.unlock();
            if (!desktop) desktop.emplace(applicationName_);
            desktop->Show(due.key(), due.mapped());
            // OnReceived is static and the rest is copied, so this does not need the centre when
            // it runs. It is raised even when nothing was shown.
            mainThread_.Post(
                [id = due.key(), record = due.mapped().Record] { OnReceived.Raise(id, record); });
            lock.lock();
        } else {
            // A notification due in 150 seconds is waited for in rounds of 60, 60 and 30; a stop
            // request ends the wait too.
            wake_.wait_for(lock, stop, std::chrono::duration<double>(std::min(wait, LongestWait)),
                           [this] { return changed_; });
        }
    }
}

}  // namespace Platform
