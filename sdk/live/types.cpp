#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/live/notifications/local_notifications_manager.h"

namespace TalwickSdk {

void RegisterLiveTypes() {
    Types::RegisterComponents<LimitedTimeEventsManager>();
    Types::RegisterComponents<LocalNotificationsManager, PushNotificationsManager>();
}

}  // namespace TalwickSdk
