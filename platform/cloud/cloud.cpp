/*
 * Keeps the client in the run's state, in one slot that both functions reach by its type.
 */
#include "platform/cloud/cloud.h"

#include "engine/core/run_state.h"

namespace Platform::Cloud {

void Install(std::shared_ptr<CloudClient> client) {
    Engine::RunState<std::shared_ptr<CloudClient>>() = std::move(client);
}

std::shared_ptr<CloudClient> Client() {
    return Engine::RunState<std::shared_ptr<CloudClient>>();
}

}  // namespace Platform::Cloud
