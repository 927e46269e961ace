/*
 * Passes each call with its arguments to one CallLog in run state, which writes them under the
 * service name "facebook"; Init adds a fixed locale to the app id.
 */
#include "platform/telemetry/facebook.h"

#include "engine/core/run_state.h"
#include "platform/telemetry/call_log.h"

namespace Platform::Facebook {
namespace {

struct Service {
    CallLog Calls{"facebook"};
};

CallLog& Calls() {
    return Engine::RunState<Service>().Calls;
}

}  // namespace

void SetAdvertiserIdCollection(bool collect) {
    Calls().Add("setAdvertiserIdCollection", {{"collect", collect}});
}

void SetAutoLogAppEvents(bool enabled) {
    Calls().Add("setAutoLogAppEvents", {{"enabled", enabled}});
}

void Init(const std::string& appId) {
    Calls().Add("init", {{"appId", appId}, {"locale", "en_US"}});
}

}  // namespace Platform::Facebook
