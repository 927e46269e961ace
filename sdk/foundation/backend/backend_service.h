// The backend behind the BackendManager, which owns it.
#pragma once

#include <functional>
#include <source_location>
#include <string>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "sdk/prelude.h"

namespace Platform {
struct CloudResult;
}

namespace TalwickSdk {

using TextMap = OrderedMap<std::string, std::string>;
using ValueMap = OrderedMap<std::string, Json>;
using CloudSuccess = std::function<void(const ValueMap&)>;
using CloudFailure = std::function<void()>;

class IBackendService {
public:
    virtual ~IBackendService() = default;

    virtual bool IsBackendAvailable() = 0;
    /// Calls back once, with whether the backend can be used.
    virtual void ListenBackendAvailable(std::function<void(bool)> callback) = 0;
    virtual void ExecuteCloudCode(const std::string& method, const TextMap& data, CloudSuccess success,
                                  CloudFailure failure) = 0;
    virtual void ExecuteCloudCode(const std::string& method, const ValueMap& data, CloudSuccess success,
                                  CloudFailure failure) = 0;
};

class FirebaseBackendService : public IBackendService, public Object {
public:
    bool IsBackendAvailable() override { return false; }
    void ListenBackendAvailable(std::function<void(bool)> callback) override;
    /// An answer that is no object arrives as its text, under the key "value".
    void ExecuteCloudCode(const std::string& method, const ValueMap& data, CloudSuccess success,
                          CloudFailure failure) override;
    /// These two forms are not provided: they fail at once.
    void ExecuteCloudCode(const std::string& method, const TextMap& data, CloudSuccess success,
                          CloudFailure failure) override;
    void ExecuteCloudCode(const std::string& method, const std::string& data, const CloudSuccess& success,
                          const CloudFailure& failure);
};

/// To the error-report facade, and to the log under the tag "FirebaseServices".
void ReportCloudProblem(const std::string& text,
                        std::source_location caller = std::source_location::current());
/// Reports `canceled`, or `failed` followed by each error's message; nothing for a completed result.
void ReportCloudFailure(const Platform::CloudResult& result, const std::string& canceled,
                        const std::string& failed,
                        std::source_location caller = std::source_location::current());

namespace BackendEvents {
inline Event<> OnBackendAvailable;

inline void BackendAvailable() {
    OnBackendAvailable.Raise();
}
}  // namespace BackendEvents

}  // namespace TalwickSdk
