/*
 * Keeps the installed source in run state and wraps each request's callback, so that the answer,
 * copied into the closure, is posted to the dispatcher instead of running on the source's thread.
 */
#include "platform/telemetry/advertising_id.h"

#include "engine/core/dispatcher.h"
#include "engine/core/run_state.h"

namespace Platform::AdvertisingId {

void Install(Source source) {
    Engine::RunState<Source>() = std::move(source);
}

bool IsSupported() {
    return Engine::RunState<Source>() != nullptr;
}

bool Request(std::function<void(const Answer&)> done) {
    if (!IsSupported()) return false;
    return Engine::RunState<Source>()(
        [mainThread = Engine::Dispatcher(), done = std::move(done)](const Answer& answer) {
            mainThread.Post([done, answer] { done(answer); });
        });
}

}  // namespace Platform::AdvertisingId
