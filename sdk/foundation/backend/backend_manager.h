// The start-up step that waits for the cloud, and then the one door to the servers for the rest of the
// run. It owns the backend service and the timeouts of the cloud operations under way.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/backend/backend_service.h"
#include "sdk/foundation/backend/cancellation_source.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

struct TimeoutData {
    int Id = 0;
    std::string Origin;
    CancellationSource Source;
    /// Milliseconds of real time.
    int Time = 0;
    int Fraction = 0;
    std::function<void(bool)> Callback;
    std::function<void(CancellationSource)> RefreshCTS;

    double StartedAt = 0;
    bool Warned = false;
    /// Stopped by a loss of focus, until focus returns.
    bool Suspended = false;
};

class BackendManager : public LoadableSingleton<BackendManager> {
public:
    /// Each with the origin of the operation: "Storage", "Authentication" and so on.
    static inline Event<std::string> OnBackendConnectionFailed;
    static inline Event<std::string> OnBackendConnectionWarning;
    static inline Event<std::string> OnBackendConnectionWorking;

    /// From the local title data until the server has told its time.
    bool IsOffline = false;

    /// With no cloud, or one that cannot be used, it succeeds if offline loading is allowed, else fails.
    void StartLoading() override;

    /// The one that the installer bound, or else a FirebaseBackendService.
    IBackendService& BackendService();
    bool IsBackendAvailable();
    void ListenBackendAvailable(std::function<void(bool)> callback);

    void ExecuteCloudCode(const std::string& method, const TextMap& data, CloudSuccess success,
                          CloudFailure failure);
    void ExecuteCloudCode(const std::string& method, const ValueMap& data, CloudSuccess success,
                          CloudFailure failure);
    /// Posts JSON to the configured endpoint, whose key is pinned.
    void ExecuteWebRequest(const std::string& method, const TextMap& data, CloudSuccess success,
                           CloudFailure failure);
    void ExecuteWebRequest(const std::string& method, const std::string& data, CloudSuccess success,
                           CloudFailure failure);

    /// Unless `source` is cancelled within `timeout` milliseconds, calls `callback(true)` (if offline loading
    /// is allowed) and raises OnBackendConnectionFailed. A loss of focus stops them; when it returns
    /// each starts afresh, with a new source that `refreshCTS` hands to its owner.
    void SetBackendTimeout(std::string origin, int timeout, CancellationSource source, int warningFraction,
                           std::function<void(bool)> callback,
                           std::function<void(CancellationSource)> refreshCTS);
    void RemoveTimeout(int id);

protected:
    void OnUpdate() override;
    void OnFocus(bool focused) override;

private:
    void CheckTimeout(int id);
    void DropCancelledTimeouts();
    void SuspendTimeouts();
    void RestartTimeouts();

    std::shared_ptr<IBackendService> backendService_;
    std::vector<TimeoutData> timeouts_;
    int lastTimeoutId_ = 0;
};

/// Whether start-up may go on without the cloud.
bool AllowOfflineLoad();

}  // namespace TalwickSdk
