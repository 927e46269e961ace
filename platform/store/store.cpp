/*
 * Keeps the store client in the run's state, which shares ownership; Client lends a plain pointer.
 */
#include "platform/store/store.h"

#include "engine/core/run_state.h"

namespace Platform::Store {

void Install(std::shared_ptr<StoreClient> client) {
    Engine::RunState<std::shared_ptr<StoreClient>>() = std::move(client);
}

StoreClient* Client() {
    return Engine::RunState<std::shared_ptr<StoreClient>>().get();
}

}  // namespace Platform::Store
