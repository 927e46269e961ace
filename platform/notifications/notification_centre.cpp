#include "platform/notifications/notification_centre.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/run_state.h"

namespace Platform::Notifications {

namespace {

struct Centres {
    std::shared_ptr<NotificationCentre> Installed;
    SimulatedNotificationCentre Simulated;
    /// Counting from the clock keeps clear of the ids that an earlier run left behind.
    std::uint64_t NextId = Engine::Truncate<std::uint64_t>(Engine::Time::Utc() * 100);
};

}  // namespace

void Install(std::shared_ptr<NotificationCentre> centre) {
    Engine::RunState<Centres>().Installed = std::move(centre);
}

NotificationCentre& Centre() {
    Centres& centres = Engine::RunState<Centres>();
    return centres.Installed ? *centres.Installed : centres.Simulated;
}

SimulatedNotificationCentre& Simulated() {
    return Engine::RunState<Centres>().Simulated;
}

int NewId() {
    return static_cast<int>(Engine::RunState<Centres>().NextId++ & INT32_MAX);
}

}  // namespace Platform::Notifications
