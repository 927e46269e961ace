/*
 * Packs each analytics call into JSON members and hands them to Record, which passes them to the
 * CallLog in run state or drops them, depending on one flag.
 */
#include "platform/telemetry/firebase_analytics.h"

#include "engine/core/dispatcher.h"
#include "engine/core/run_state.h"
#include "platform/device/settings.h"
#include "platform/telemetry/call_log.h"

namespace Platform::FirebaseAnalytics {
namespace {

using Engine::Json;

struct Service {
    // Read once, when the service is constructed, and then used by both Record and
    // CheckDependencies. While it is false the CallLog gets no Add, and so neither reads nor
    // writes its file.
    bool IsOn = Settings::Flag("Telemetry.FirebaseAnalytics");
    CallLog Calls{"firebase"};
};

void Record(std::string_view call, const Json::Members& arguments) {
    auto& service = Engine::RunState<Service>();
    if (service.IsOn) service.Calls.Add(call, arguments);
}

}  // namespace

void CheckDependencies(std::function<void(DependencyStatus)> done) {
    const auto status = Engine::RunState<Service>().IsOn ? DependencyStatus::Available
                                                         : DependencyStatus::UnavailableDisabled;
    // The status is settled before the post; a disabled service answers as well.
    Engine::Dispatcher().Post([done = std::move(done), status] { done(status); });
}

void SetCollectionEnabled(bool enabled) {
    Record("setCollectionEnabled", {{"enabled", enabled}});
}

void SetUserId(const std::string& userId) {
    Record("setUserId", {{"userId", userId}});
}

void SetUserProperty(const std::string& name, const std::string& value) {
    Record("setUserProperty", {{"name", name}, {"value", value}});
}

void LogEvent(const std::string& name, const Parameters& parameters) {
    Json values = Json::MakeObject();
    for (const Parameter& parameter : parameters) {
        // The visit keeps the type each parameter holds, so a number is logged as a JSON number
        // and not as text.
        values.Set(parameter.Name,
                   std::visit([](const auto& value) { return Json(value); }, parameter.Value));
    }
    Record("logEvent", {{"name", name}, {"parameters", values}});
}

}  // namespace Platform::FirebaseAnalytics
