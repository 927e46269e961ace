/*
 * Chooses the backend service, waits until it is available, and carries cloud calls and web
 * requests to it or to the web endpoint. It also keeps the list of timeouts for requests under
 * way, which OnUpdate checks every frame. An owner ends its timeout by cancelling the source it
 * shares with the entry; otherwise the timeout expires and raises the connection failure. Losing
 * focus suspends the timeouts, and regaining it starts them over.
 */
#include "sdk/foundation/backend/backend_manager.h"

#include "engine/core/clock.h"
#include "engine/core/injection.h"
#include "engine/core/log.h"
#include "platform/cloud/cloud.h"
#include "platform/http/http.h"
#include "sdk/foundation/backend/certificate.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

namespace {
using LogHelper::BACKEND_TIMEOUT_TAG;
using LogHelper::DEPENDENCY_MANAGER_TAG;

/// The body with which the web endpoint answers. Its own code counts, not the HTTP status.
struct AWSLambdaResponse {
    // The one code that counts as success: even a 200 in the body is a failure.
    static constexpr int Success = 201;

    int statusCode = 0;
    ValueMap data;
    std::string errorMessage;

    void Describe(Fields& fields) {
        fields("statusCode", statusCode);
        fields("data", data);
        fields("errorMessage", errorMessage);
    }
};

// The method becomes the last part of the URL's path, and the body is sent unchanged.
Platform::HttpRequest MakeWebRequest(const std::string& method, const std::string& body) {
    const auto& endpoint = SdkManager::Instance()->Configuration.BackendConfiguration.AwsBackendConfiguration;
    Platform::HttpRequest request;
    request.Method = "POST";
    request.Url = fmt::format("{}/{}", endpoint ? endpoint->EndpointURL : "", method);
    request.Headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    if (endpoint) request.Headers.emplace_back("app_name", endpoint->AppName);
    request.Body = body;
    // The bound function holds its own copy of the model, so the check can run after this function
    // has returned.
    request.ValidateCertificate =
        std::bind_front(&TalwickCertificateModel::ValidateCertificate, TalwickCertificateModel());
    return request;
}
}  // namespace

bool AllowOfflineLoad() {
    return SdkManager::Instance()->Configuration.BackendConfiguration.AllowOfflineLoad;
}

void BackendManager::StartLoading() {
    LogHelper::LogSdk("Starting Backend...", DEPENDENCY_MANAGER_TAG);
    if (IsBackendAvailable()) return FinishedLoading(true);
    // An unavailable backend still lets the step succeed when offline loading is allowed.
    ListenBackendAvailable([this](bool available) { FinishedLoading(available || AllowOfflineLoad()); });
}

// A service bound in the container comes first and Firebase is the default. The choice is made on
// first use and kept.
IBackendService& BackendManager::BackendService() {
    if (!backendService_) backendService_ = Container::Resolve<IBackendService>();
    if (!backendService_) backendService_ = std::make_shared<FirebaseBackendService>();
    return *backendService_;
}

bool BackendManager::IsBackendAvailable() {
    return BackendService().IsBackendAvailable();
}

void BackendManager::ListenBackendAvailable(std::function<void(bool)> callback) {
    LogHelper::LogSdk("Listening for when the backend is available...", DEPENDENCY_MANAGER_TAG);
    BackendService().ListenBackendAvailable(Guarded([callback = std::move(callback)](bool available) {
        LogHelper::LogSdk("Backend Finished Loading", DEPENDENCY_MANAGER_TAG);
        callback(available);
    }));
}

void BackendManager::ExecuteCloudCode(const std::string& method, const TextMap& data, CloudSuccess success,
                                      CloudFailure failure) {
    BackendService().ExecuteCloudCode(method, data, std::move(success), std::move(failure));
}

void BackendManager::ExecuteCloudCode(const std::string& method, const ValueMap& data, CloudSuccess success,
                                      CloudFailure failure) {
    BackendService().ExecuteCloudCode(method, data, std::move(success), std::move(failure));
}

void BackendManager::ExecuteWebRequest(const std::string& method, const TextMap& data, CloudSuccess success,
                                       CloudFailure failure) {
    ExecuteWebRequest(method, JsonHelper::SerializeObject(data), std::move(success), std::move(failure));
}

// The data must already be JSON, since it is sent as it stands under that content type. Each
// response calls exactly one of the two callbacks, so neither may be empty. A network error is
// tested first, then a body that cannot be read, then the code in the body.
void BackendManager::ExecuteWebRequest(const std::string& method, const std::string& data,
                                       CloudSuccess success, CloudFailure failure) {
    auto done = [success = std::move(success),
                 failure = std::move(failure)](const Platform::HttpResponse& response) {
        if (!response.NetworkError.empty()) {
            LogHelper::LogError("WebRequestError::" + response.NetworkError);
            return failure();
        }
        const auto answer = JsonHelper::DesarializeObject<AWSLambdaResponse>(response.Body);
        if (!answer) return failure();
        if (answer->statusCode == AWSLambdaResponse::Success) return success(answer->data);
        LogHelper::LogError(fmt::format("WebRequestError::statusCode: {}, message: {}", answer->statusCode,
                                        answer->errorMessage));
        failure();
    };
    Platform::Http::Send(MakeWebRequest(method, data), Guarded(std::move(done)));
}

// The timeout is in milliseconds. Entries are not matched by origin, so a second call with the
// same origin adds another timeout beside the first.
void BackendManager::SetBackendTimeout(std::string origin, int timeout, CancellationSource source,
                                       int warningFraction, std::function<void(bool)> callback,
                                       std::function<void(CancellationSource)> refreshCTS) {
    LogHelper::LogSdk("Starting timeout task. Origin: " + origin, BACKEND_TIMEOUT_TAG);
    timeouts_.push_back({.Id = ++lastTimeoutId_,
                         .Origin = std::move(origin),
                         .Source = std::move(source),
                         .Time = timeout,
                         .Fraction = warningFraction,
                         .Callback = std::move(callback),
                         .RefreshCTS = std::move(refreshCTS),
                         .StartedAt = Time::Real()});
}

void BackendManager::RemoveTimeout(int id) {
    std::erase_if(timeouts_, [id](const TimeoutData& timeout) { return timeout.Id == id; });
}

void BackendManager::OnUpdate() {
    // Comes first so that an owner who was answered since the last frame gets neither a warning
    // nor a failure.
    DropCancelledTimeouts();
    // By id, since a handler may add and remove timeouts.
    std::vector<int> ids;
    std::ranges::transform(timeouts_, std::back_inserter(ids), &TimeoutData::Id);
    for (const int id : ids) CheckTimeout(id);
}

// Looks the id up again, as an earlier handler in the same frame may have removed it. A timeout of
// 10000 with a fraction of 4 warns after 2500 ms and fails after 10000. A fraction of 0 gives no
// warning. If one long frame passes both marks, the warning comes in this check and the failure in
// the next.
void BackendManager::CheckTimeout(int id) {
    const auto timeout = std::ranges::find(timeouts_, id, &TimeoutData::Id);
    if (timeout == timeouts_.end() || timeout->Suspended || timeout->Source.IsCancelled()) return;

    const double elapsed = (Time::Real() - timeout->StartedAt) * 1000;
    // Copied because the entry is gone, or may have moved, by the time the events are raised.
    const std::string origin = timeout->Origin;
    const int warningTime = timeout->Fraction > 0 ? timeout->Time / timeout->Fraction : -1;
    if (warningTime >= 0 && !timeout->Warned && elapsed >= warningTime) {
        // Set before the event is raised: a handler that adds a timeout can move the list's
        // storage, and this iterator would no longer be valid.
        timeout->Warned = true;
        OnBackendConnectionWarning.Raise(origin);
    } else if (elapsed >= timeout->Time) {
        LogHelper::LogSdk("Timeout reached. Origin: " + origin, BACKEND_TIMEOUT_TAG);
        // The callback is moved out and the entry removed before the call, as the callback may
        // start a new timeout and so change the list.
        const auto callback = std::move(timeout->Callback);
        RemoveTimeout(id);
        // Without offline loading the owner gets no answer, and only the event below tells of the
        // expiry.
        if (callback && AllowOfflineLoad()) LogFailures([&] { callback(true); });
        OnBackendConnectionFailed.Raise(origin);
    }
}

// Cancelling only marks the source; the entry itself is taken out here, on the next frame or
// change of focus.
void BackendManager::DropCancelledTimeouts() {
    std::erase_if(timeouts_, [](const TimeoutData& timeout) {
        if (!timeout.Source.IsCancelled()) return false;
        LogHelper::LogSdk("Timeout canceled. Origin: " + timeout.Origin, BACKEND_TIMEOUT_TAG);
        return true;
    });
}

void BackendManager::OnFocus(bool focused) {
    // Must precede the restart, which may give an entry a new source and would so revive a timeout
    // its owner had cancelled.
    DropCancelledTimeouts();
    if (focused) {
        RestartTimeouts();
        if (const auto cloud = Platform::Cloud::Client()) cloud->Documents().CheckListeners();
    } else {
        SuspendTimeouts();
    }
}

// A suspended entry is not resumed: RestartTimeouts replaces it with a new one.
void BackendManager::SuspendTimeouts() {
    // The sources stay as they are, so that an owner whose answer comes meanwhile can still cancel.
    for (TimeoutData& timeout : timeouts_) timeout.Suspended = true;
    LogHelper::LogSdk(fmt::format("Timeouts cancelled: {}", timeouts_.size()), BACKEND_TIMEOUT_TAG);
}

// Every timeout gets its full time again and may warn again: one of 10000 ms with 9000 gone starts
// from zero.
void BackendManager::RestartTimeouts() {
    LogHelper::LogSdk(fmt::format("Restarting timeouts: {}", timeouts_.size()), BACKEND_TIMEOUT_TAG);
    // The list is emptied first because SetBackendTimeout appends to it during the loop.
    for (TimeoutData& old : std::exchange(timeouts_, {})) {
        // An owner that can take a new source gets the same one as the new entry, so its cancel
        // reaches it. Any other owner still holds the old source, which is therefore kept.
        const CancellationSource source = old.RefreshCTS ? CancellationSource() : old.Source;
        if (old.RefreshCTS) old.RefreshCTS(source);
        SetBackendTimeout(std::move(old.Origin), old.Time, source, old.Fraction, std::move(old.Callback),
                          std::move(old.RefreshCTS));
    }
}

}  // namespace TalwickSdk
