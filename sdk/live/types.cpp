#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace TalwickSdk {

void RegisterLiveTypes() {
    Types::RegisterComponents<LimitedTimeEventsManager>();
}

}  // namespace TalwickSdk
