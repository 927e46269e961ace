/*
 * Runs the sign-in step: it picks the social or the anonymous way, and the service's answer ends
 * the step.
 */
#include "sdk/foundation/authentication/authentication_manager.h"

#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

void AuthenticationManager::StartLoading() {
    LogHelper::LogSdk("Authenticating Player...", LogHelper::DEPENDENCY_MANAGER_TAG);
    // Tested before the service is made, since that service needs a cloud client. The step then
    // succeeds only if offline loading is allowed.
    if (!Platform::Cloud::Client()) return RegisterSuccess(AllowOfflineLoad());

    const auto done = Guarded([this](bool success) { RegisterSuccess(success); });
    // The social step is optional, so there may be no instance.
    if (const auto social = SocialManager::Instance(); social && social->Authenticated()) {
        AuthenticationService().RegisterWithGameCenter(done);
    } else {
        AuthenticationService().RegisterWithDeviceId(done);
    }
}

IAuthenticationService& AuthenticationManager::AuthenticationService() {
    if (!authenticationService_) authenticationService_ = std::make_unique<FirebaseAuthenticationService>();
    return *authenticationService_;
}

void AuthenticationManager::RegisterSuccess(bool success) {
    LogHelper::LogSdk(TextFormat::Format("Authenticating {0}", success), LogHelper::DEPENDENCY_MANAGER_TAG);
    FinishedLoading(success);
}

// The step succeeds even when the sign-in did not; the flag alone carries the outcome to
// AuthenticationManager.
void SocialManager::FinishAuthenticate(bool success) {
    authenticated_ = success;
    FinishedLoading(true);
}

}  // namespace TalwickSdk
