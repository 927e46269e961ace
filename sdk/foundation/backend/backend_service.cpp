/*
 * Connects the SDK to the cloud client: checks that its dependencies work, calls server functions,
 * and turns each answer into a success or failure callback. The client is fetched anew for a check
 * or a call, so once a failed check has installed a null one, later function calls fail at once.
 * Problems go through one reporting helper, which the player service shares.
 */
#include "sdk/foundation/backend/backend_service.h"

#include "engine/core/fields.h"
#include "platform/cloud/cloud.h"
#include "sdk/foundation/helpers/error_report_manager.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

namespace {
ValueMap AsMap(const Json& answer) {
    if (!answer.IsObject()) return {{"value", answer.ToText()}};
    return {answer.AsObject().begin(), answer.AsObject().end()};
}
}  // namespace

void ReportCloudProblem(const std::string& text, std::source_location caller) {
    // With no error-report instance the problem still reaches the log.
    if (const auto reports = ErrorReportManager::Instance()) reports->Log(text);
    LogHelper::LogSdk(text, LogHelper::FIREBASE_SERVICES_TAG, caller);
}

void ReportCloudFailure(const Platform::CloudResult& result, const std::string& canceled,
                        const std::string& failed, std::source_location caller) {
    if (result.IsCanceled()) ReportCloudProblem(canceled, caller);
    for (const auto& error : result.Errors) ReportCloudProblem(failed + error.Message, caller);
}

void FirebaseBackendService::ListenBackendAvailable(std::function<void(bool)> callback) {
    const auto cloud = Platform::Cloud::Client();
    if (!cloud) return callback(false);

    cloud->CheckDependencies(Guarded([callback = std::move(callback)](const std::string& status) {
        const bool available = status == Platform::CloudClient::Available;
        if (!available) {
            LogHelper::LogError("Could not resolve all Firebase dependencies: " + status);
            // The later steps then find no cloud, and do not wait for one that cannot work.
            Platform::Cloud::Install(nullptr);
        }
        // Runs after the client has been withdrawn, so whatever the callback starts on a failed
        // check already finds no cloud.
        callback(available);
    }));
}

void FirebaseBackendService::ExecuteCloudCode(const std::string& method, const ValueMap& data,
                                              CloudSuccess success, CloudFailure failure) {
    const auto cloud = Platform::Cloud::Client();
    if (!cloud) return failure();

    auto done = [method, success = std::move(success), failure = std::move(failure)](
                    const Platform::CloudResult& result, const Json& answer) {
        if (result.IsCompleted()) return success(AsMap(answer));
        if (result.IsCanceled()) {
            ReportCloudProblem(fmt::format("Firebase functions was canceled. Method: {}.", method));
        }
        for (const auto& error : result.Errors) {
            // An error without a code is left out of the reports, yet the call still fails:
            // failure runs once after the loop, whether the result listed no errors or three.
            if (error.Code.empty()) continue;
            ReportCloudProblem(fmt::format("Firebase functions error. Method: {}. Error code {}: {}", method,
                                           error.Code, error.Message));
        }
        failure();
    };
    cloud->Functions().Call(method, ToJson(data), Guarded(std::move(done)));
}

void FirebaseBackendService::ExecuteCloudCode(const std::string& method, const TextMap& data,
                                              CloudSuccess success, CloudFailure failure) {
    // The dumped text is a std::string, so this picks the overload below and does not call the map
    // form again.
    ExecuteCloudCode(method, ToJson(data).Dump(), success, failure);
}

void FirebaseBackendService::ExecuteCloudCode(const std::string& /*method*/, const std::string& /*data*/,
                                              const CloudSuccess& /*success*/, const CloudFailure& failure) {
    LogHelper::LogWarning("Firebase backend service has no cloud code implementation");
    failure();
}

}  // namespace TalwickSdk
