/*
 * Keeps PendingNotifications in step with the platform's schedule as the app moves between
 * foreground and background. In Queue mode notifications wait in that list while the app is in
 * front, and HandOverQueue passes them on when it leaves; otherwise each goes to the platform at
 * once. The list is saved on backgrounding and read back on foregrounding, where notifications
 * still to come are listed again or re-sent, depending on the mode. The SendNotification overloads
 * all lead to ScheduleNotification. Until Initialize has made platform_, sending, cancelling and
 * focus changes have no effect.
 */
#include "sdk/live/notifications/local_notification_service.h"

#include <algorithm>
#include <ranges>

#include "platform/notifications/notification_centre.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/live/notifications/local_notifications_manager.h"
#include "sdk/presentation/localization/localization.h"

namespace TalwickSdk {

namespace {

using Entry = std::shared_ptr<PendingNotification>;

// Negative once the delivery time has passed. Both times are local.
double SecondsUntil(const IGameNotification& notification) {
    return (notification.DeliveryTime - LocalNow()).count();
}

}  // namespace

void AndroidLocalNotificationService::Initialize(std::vector<LocalNotificationModel> notifications,
                                                 const std::vector<GameNotificationChannel>& channels) {
    configured_ = std::move(notifications);
    platform_ = std::make_unique<AndroidNotificationsPlatform>(channels);
    platform_->NotificationReceived.Subscribe(this, &AndroidLocalNotificationService::OnNotificationReceived);
    // Start-up counts as coming to the foreground, which restores what the last session saved.
    OnForegrounding();
}

void AndroidLocalNotificationService::OnFocusChanged(bool hasFocus) {
    if (!platform_) return;
    if (hasFocus) {
        DismissAllNotifications();
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

void AndroidLocalNotificationService::OnForegrounding() {
    PendingNotifications.clear();
    platform_->OnForeground();
    inForeground_ = true;

    const std::vector<GameNotification> restored = Serializer->Deserialize(*platform_);
    // Must come before the loop, because it empties both the platform's schedule and
    // PendingNotifications and would take the re-sent notifications with it.
    if (Has(OperatingMode::ClearOnForegrounding)) CancelAllNotifications();
    for (const GameNotification& notification : restored) {
        if (SecondsUntil(*notification) <= 0) continue;
        if (!Has(OperatingMode::ClearOnForegrounding)) {
            // The platform still has this one scheduled, so it is only listed again and not sent.
            PendingNotifications.push_back(std::make_shared<PendingNotification>(notification));
        } else if (Has(OperatingMode::RescheduleAfterClearing) && !notification->LNId.empty()) {
            // Marked for rescheduling again, so that it also outlasts the next round of background
            // and foreground.
            SendNotification(notification, /*reschedule=*/true);
        }
    }
}

void AndroidLocalNotificationService::OnBackgrounding() {
    platform_->OnBackground();
    inForeground_ = false;
    // Comes before the saving, since IsWorthKeeping accepts only what is already scheduled.
    if (Has(OperatingMode::Queue)) HandOverQueue();

    // The filter works on a copy, so PendingNotifications itself keeps the entries that are not
    // saved.
    PendingNotificationList kept = PendingNotifications;
    std::erase_if(kept, [this](const Entry& entry) { return !IsWorthKeeping(*entry); });
    Serializer->Serialize(kept);
}

void AndroidLocalNotificationService::HandOverQueue() {
    // Drops what is overdue or due too soon to hand over. Entries the platform already has are
    // left alone.
    std::erase_if(PendingNotifications, [](const Entry& entry) {
        return !entry->Notification->Scheduled() &&
               SecondsUntil(*entry->Notification) < LocalNotificationsManager::MinimumNotificationTime;
    });

    const auto hasBadge = [](const Entry& entry) { return entry->Notification->BadgeNumber.has_value(); };
    // A single entry with a badge number of its own turns automatic numbering off for the whole
    // list.
    const bool numbered = autoBadging_ && std::ranges::none_of(PendingNotifications, hasBadge);
    if (numbered) {
        // Badges must rise in order of delivery: notifications due in 30, 10 and 20 minutes get 3,
        // 1 and 2. Equal times keep the order in which they were added.
        std::ranges::stable_sort(PendingNotifications, {},
                                 [](const Entry& e) { return e->Notification->DeliveryTime; });
    }
    for (int badge = 0; const Entry& entry : PendingNotifications) {
        IGameNotification& notification = *entry->Notification;
        if (notification.Scheduled()) continue;
        if (numbered) notification.BadgeNumber = ++badge;
        platform_->ScheduleNotification(notification);
        // The number is only lent for the call. If it stayed, hasBadge would find it next time and
        // switch the numbering off.
        if (numbered) notification.BadgeNumber.reset();
    }
}

bool AndroidLocalNotificationService::IsWorthKeeping(const PendingNotification& pending) const {
    if (!pending.Notification->Scheduled()) return false;
    // When foregrounding clears everything, saving is of use only for entries that will be sent
    // again. When it does not clear, every scheduled entry is saved so that it can be listed
    // again.
    return !Has(OperatingMode::ClearOnForegrounding) ||
           (Has(OperatingMode::RescheduleAfterClearing) && pending.Reschedule);
}

void AndroidLocalNotificationService::Tick() {
    if (!Has(OperatingMode::Queue)) return;
    // Walks a reversed copy, because the loop erases from the list and a handler of the event may
    // change it too. The copy also keeps the entry alive while the event is raised.
    for (const Entry& entry :
         PendingNotificationList(PendingNotifications.rbegin(), PendingNotifications.rend())) {
        if (SecondsUntil(*entry->Notification) >= 0) continue;
        std::erase(PendingNotifications, entry);
        LocalNotificationExpired.Raise(*entry);
    }
}

void AndroidLocalNotificationService::OnNotificationReceived(const GameNotification& delivered) {
    // A delivery in the background leaves the list as it is; the next foregrounding rebuilds it
    // without the overdue entries.
    if (!inForeground_) return;
    if (const Entry entry = TakeFromQueue(delivered->Id)) LocalNotificationDelivered.Raise(*entry);
}

Entry AndroidLocalNotificationService::TakeFromQueue(std::optional<int> id) {
    const auto found =
        std::ranges::find(PendingNotifications, id, [](const Entry& e) { return e->Notification->Id; });
    if (found == PendingNotifications.end()) return nullptr;
    // This copy shares ownership, so the entry outlives its removal from the list.
    Entry entry = *found;
    PendingNotifications.erase(found);
    return entry;
}

GameNotification AndroidLocalNotificationService::CreateNotification() const {
    return platform_ ? platform_->CreateNotification() : nullptr;
}

Entry AndroidLocalNotificationService::ScheduleNotification(const GameNotification& notification) {
    if (!platform_ || !notification) return nullptr;
    LogHelper::LogSdk(
        fmt::format("Scheduling Local notif {} in {}s ", notification->LNId, SecondsUntil(*notification)),
        LogHelper::LOCAL_NOTIFICATIONS_TAG);
    if (!Has(OperatingMode::Queue)) {
        platform_->ScheduleNotification(*notification);
    } else if (notification->Id) {
        // A queued entry with the same id is replaced, so sending a notification again does not
        // list it twice.
        TakeFromQueue(notification->Id);
    } else {
        // An id is needed at once, as CancelNotification and OnNotificationReceived find queued
        // entries by it.
        notification->Id = Platform::Notifications::NewId();
    }
    return PendingNotifications.emplace_back(std::make_shared<PendingNotification>(notification));
}

void AndroidLocalNotificationService::SendNotification(const GameNotification& notification,
                                                       bool reschedule) {
    if (const Entry entry = ScheduleNotification(notification)) entry->Reschedule = reschedule;
}

void AndroidLocalNotificationService::SendNotification(const std::string& notificationId, double seconds) {
    const auto model = std::ranges::find(configured_, notificationId, &LocalNotificationModel::Id);
    // The offset adds to the caller's delay: 60 seconds and an Offset of 3600 deliver in 3660. A
    // sum above INT32_MAX seconds, or an id that is not configured, sends nothing.
    if (model == configured_.end() || model->Offset + seconds > INT32_MAX) return;
    // Makes a repeated send replace the earlier one. Without it each save would add another copy.
    CancelNotification(notificationId);
    SendNotification(notificationId, Localization::Get("LocalNotification_Title_" + notificationId),
                     Localization::Get("LocalNotification_Description_" + notificationId),
                     LocalNow() + DateTime::duration(seconds + model->Offset), std::nullopt,
                     /*reschedule=*/true, {}, model->SmallIcon, model->LargeIcon);
}

GameNotification AndroidLocalNotificationService::SendNotification(
    const std::string& notificationId, const std::string& title, const std::string& body,
    DateTime deliveryTime, std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
    const std::string& smallIcon, const std::string& largeIcon) {
    GameNotification notification = CreateNotification();
    if (!notification) return nullptr;
    notification->LNId = notificationId;
    notification->Title = title;
    notification->Body = body;
    notification->DeliveryTime = deliveryTime;
    notification->BadgeNumber = badgeNumber;
    // An empty channel leaves the group that the platform gave the new notification.
    if (!channelId.empty()) notification->Group = channelId;
    notification->SmallIcon = smallIcon;
    notification->LargeIcon = largeIcon;
    SendNotification(notification, reschedule);
    return notification;
}

void AndroidLocalNotificationService::SetInitialLocalNotifications() {
    SendAllOfType(LocalNotificationConstants::SEND_ON_START);
}

void AndroidLocalNotificationService::SetOnSaveLocalNotifications() {
    SendAllOfType(LocalNotificationConstants::SEND_ON_SAVE);
}

void AndroidLocalNotificationService::SendAllOfType(std::string_view sendType) {
    for (const LocalNotificationModel& model : configured_) {
        // A model of the combined type goes out on both occasions. The delay of 0 leaves only its
        // own Offset.
        if (model.SendType == sendType ||
            model.SendType == LocalNotificationConstants::SEND_ON_START_AND_SAVE) {
            SendNotification(model.Id, 0);
        }
    }
}

void AndroidLocalNotificationService::CancelNotification(const std::string& notificationId) {
    if (!platform_) return;
    LogHelper::LogSdk("Cancelling previous Local notif " + notificationId,
                      LogHelper::LOCAL_NOTIFICATIONS_TAG);
    const auto found = std::ranges::find(PendingNotifications, notificationId,
                                         [](const Entry& e) { return e->Notification->LNId; });
    if (found == PendingNotifications.end()) return;
    // The search goes by the configured name, but the platform knows the notification by its
    // number. Both sides must drop it, or a queued entry would still be handed over later.
    if (const std::optional<int> id = (*found)->Notification->Id) {
        platform_->CancelNotification(*id);
        TakeFromQueue(id);
    }
}

void AndroidLocalNotificationService::CancelAllNotifications() {
    if (!platform_) return;
    LogHelper::LogSdk("Cancelling all notifications", LogHelper::LOCAL_NOTIFICATIONS_TAG);
    platform_->CancelAllScheduledNotifications();
    platform_->DismissAllDisplayedNotifications();
    // Queued notifications that the platform has not seen yet are lost here too.
    // DismissAllNotifications, in contrast, takes down only what is displayed and leaves the list
    // and the schedule.
    PendingNotifications.clear();
}

void AndroidLocalNotificationService::DismissNotification(int id) {
    if (platform_) platform_->DismissNotification(id);
}

void AndroidLocalNotificationService::DismissAllNotifications() {
    if (platform_) platform_->DismissAllDisplayedNotifications();
}

}  // namespace TalwickSdk
