// Gives the player their id: that of a user of the cloud. The AuthenticationManager owns it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "platform/cloud/cloud.h"
#include "sdk/foundation/backend/cancellation_source.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class IAuthenticationService {
public:
    using Callback = std::function<void(bool)>;

    virtual ~IAuthenticationService() = default;

    virtual void RegisterWithDeviceId(Callback callback) = 0;
    virtual void RegisterWithGameCenter(Callback callback) = 0;
};

/// With offline loading allowed every sign-in ends in true, even one that found no user; without it, a
/// failed one never answers. Only make one while there is a cloud client.
class FirebaseAuthenticationService : public IAuthenticationService, public Object {
public:
    void RegisterWithDeviceId(Callback callback) override;
    /// These two fall back to the anonymous sign-in.
    void RegisterWithGameCenter(Callback callback) override;
    void RegisterWithCredential(const Platform::CloudCredential& credential, Callback callback);

    void LinkWithCredential(const Platform::CloudCredential& credential, Callback callback);
    void Unlink(const std::string& provider, Callback callback);

protected:
    virtual void RefreshCTS(CancellationSource source);

private:
    void SetTimeOut(const Callback& callback);
    void AnonymousSignInEnded(const Platform::CloudResult& result, const Callback& callback);
    void FinishRegister(const Callback& callback);
    void Continue(const Callback& callback);

    /// The sign-in under way is settled, by its answer or by its timeout.
    bool inited_ = false;
    CancellationSource cancellationTokenSource_;
};

}  // namespace TalwickSdk
