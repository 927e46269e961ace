// The start-up steps that sign the player in. Both come after the backend step and before the server's
// player.
#pragma once

#include <memory>

#include "sdk/foundation/authentication/authentication_service.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class AuthenticationManager : public LoadableSingleton<AuthenticationManager> {
public:
    /// With no cloud there is nobody to sign in with, and it ends at once.
    void StartLoading() override;

    IAuthenticationService& AuthenticationService();

private:
    void RegisterSuccess(bool success);

    std::unique_ptr<IAuthenticationService> authenticationService_;
};

/// Optional: signs in to the platform's social service, whose account the cloud sign-in then uses.
class SocialManager : public LoadableSingleton<SocialManager> {
public:
    /// A desktop has no such service, so the answer is no. A port overrides this.
    void StartLoading() override { FinishAuthenticate(false); }
    virtual void FinishAuthenticate(bool success);

    bool Authenticated() const { return authenticated_; }

private:
    bool authenticated_ = false;
};

}  // namespace TalwickSdk
