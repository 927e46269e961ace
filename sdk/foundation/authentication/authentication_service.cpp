/*
 * Signs the player in, falling back from Game Center to the anonymous way, and passes the user's
 * id to the PlayerManager. Each attempt races a timeout kept by the BackendManager, and whichever
 * settles it first sets inited_, so that the other does nothing. A success ends the timeout before
 * the caller is answered. Linking and unlinking stand apart: they have no timeout and answer with
 * their real result.
 */
#include "sdk/foundation/authentication/authentication_service.h"

#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {

namespace {
using LogHelper::FIREBASE_SERVICES_TAG;
using Platform::CloudCredential;
using Platform::CloudResult;

constexpr const char* Origin = "Authentication";

Platform::CloudAuth& Auth() {
    return Platform::Cloud::Client()->Auth();
}

// Gives an empty id when nobody is signed in.
std::string CurrentUserId() {
    return Auth().CurrentUser().value_or(Platform::CloudUser()).UserId;
}
}  // namespace

void FirebaseAuthenticationService::RegisterWithDeviceId(Callback callback) {
    LogHelper::LogSdk("Logging in anonymously", FIREBASE_SERVICES_TAG);
    // Has to come before the sign-in call, because it clears the flag which the answer tests. With
    // the flag still set from an earlier attempt, the answer would be dropped.
    SetTimeOut(callback);
    Auth().SignInAnonymously(Guarded([this, callback](const CloudResult& result) {
        if (!inited_) AnonymousSignInEnded(result, callback);
    }));
}

// A failure continues at once if offline loading is allowed. After a cancellation, or a failure
// without offline loading, the timeout is left running: its expiry still raises the connection
// failure, and answers the caller only where offline loading is allowed.
void FirebaseAuthenticationService::AnonymousSignInEnded(const CloudResult& result,
                                                         const Callback& callback) {
    if (result.IsCompleted()) return FinishRegister(callback);
    if (!result.IsCanceled()) LogHelper::LogSdk("Anonymous login was faulted", FIREBASE_SERVICES_TAG);
    ReportCloudFailure(result, "Anonymous login was canceled.", "Firebase authentication error: ");
    if (!result.IsCanceled() && AllowOfflineLoad()) Continue(callback);
}

// The timeout starts only in the step that follows, whether that signs in with the credential or
// anonymously.
void FirebaseAuthenticationService::RegisterWithGameCenter(Callback callback) {
    LogHelper::LogSdk("Logging in with Game Center", FIREBASE_SERVICES_TAG);
    Auth().GetGameCenterCredential(Guarded([this, callback](const CloudResult& result,
                                                            const CloudCredential& credential) {
        if (result.IsCompleted()) return RegisterWithCredential(credential, callback);
        ReportCloudFailure(result, "GC Credential Task was canceled.", "GC Credential Task - Exception: ");
        RegisterWithDeviceId(callback);
    }));
}

void FirebaseAuthenticationService::RegisterWithCredential(const CloudCredential& credential,
                                                           Callback callback) {
    SetTimeOut(callback);
    Auth().SignIn(credential, Guarded([this, callback](const CloudResult& result) {
                      if (inited_) return;
                      if (result.IsCompleted()) return FinishRegister(callback);
                      ReportCloudFailure(result, "SignInWithCredentialAsync was canceled.",
                                         "SignInWithCredentialAsync encountered an error: ");
                      // Ends this attempt's timeout before the anonymous one starts its own.
                      // SetTimeOut replaces the source, so the old timeout could no longer be
                      // cancelled, and its expiry would settle the new attempt through the shared
                      // flag.
                      cancellationTokenSource_.Cancel();
                      RegisterWithDeviceId(callback);
                  }));
}

void FirebaseAuthenticationService::LinkWithCredential(const CloudCredential& credential, Callback callback) {
    // The provider's name is copied for the log, as the credential is only a reference that may be
    // gone when the answer comes.
    Auth().Link(credential, Guarded([provider = credential.Provider,
                                     callback = std::move(callback)](const CloudResult& result) {
                    if (result.IsCompleted()) {
                        LogHelper::LogSdk(
                            fmt::format("Credential linked successfully: {} ({})", provider, CurrentUserId()),
                            FIREBASE_SERVICES_TAG);
                    }
                    ReportCloudFailure(result, "LinkWithCredentialAsync was canceled.",
                                       "LinkWithCredentialAsync encountered an error: ");
                    callback(result.IsCompleted());
                }));
}

void FirebaseAuthenticationService::Unlink(const std::string& provider, Callback callback) {
    Auth().Unlink(provider, Guarded([provider, callback = std::move(callback)](const CloudResult& result) {
                      if (result.IsCompleted()) {
                          LogHelper::LogSdk(
                              fmt::format("Unlink successfully: {} ({})", provider, CurrentUserId()),
                              FIREBASE_SERVICES_TAG);
                      }
                      ReportCloudFailure(result, "Unlink was canceled.", "Unlink encountered an error: ");
                      callback(result.IsCompleted());
                  }));
}

void FirebaseAuthenticationService::RefreshCTS(CancellationSource source) {
    cancellationTokenSource_ = std::move(source);
}

void FirebaseAuthenticationService::SetTimeOut(const Callback& callback) {
    // A new attempt is open again and gets a source of its own, since the last one may already be
    // cancelled and a timeout on it would be dropped.
    inited_ = false;
    RefreshCTS({});
    // The exchange settles the attempt and tests it in one step, so the caller is not answered
    // again after a sign-in that has already finished.
    const auto expired = [this, callback](bool /*success*/) {
        if (!std::exchange(inited_, true)) callback(true);
    };
    // When the app regains focus the BackendManager restarts the timeout on a new source. Storing
    // that one here lets Continue cancel the restarted timeout.
    const auto refresh = [this](CancellationSource source) { RefreshCTS(std::move(source)); };
    const auto& limits =
        SdkManager::Instance()->Configuration.BackendConfiguration.FirebaseBackendConfiguration;
    BackendManager::Instance()->SetBackendTimeout(Origin, limits.AuthTimeout, cancellationTokenSource_,
                                                  limits.AuthTimeoutWarningFraction, Guarded(expired),
                                                  Guarded(refresh));
}

// Only a real sign-in comes through here. Continuing offline goes straight to Continue, and so
// does not report a working connection.
void FirebaseAuthenticationService::FinishRegister(const Callback& callback) {
    Continue(callback);
    BackendManager::OnBackendConnectionWorking.Raise(Origin);
    LogHelper::LogSdk("User signed in successfully", FIREBASE_SERVICES_TAG);
}

// Settles the attempt and stops the timeout first, then sets the player's id, so the id is in
// place when the callback starts the next step. With no current user the id is left alone and the
// answer is still true.
void FirebaseAuthenticationService::Continue(const Callback& callback) {
    inited_ = true;
    cancellationTokenSource_.Cancel();
    if (const auto user = Auth().CurrentUser()) {
        LogHelper::LogSdk(fmt::format("UserId: {} ({})", user->DisplayName, user->UserId),
                          FIREBASE_SERVICES_TAG);
        PlayerManager::Instance()->SetPlayerId(user->UserId);
    }
    callback(true);
}

}  // namespace TalwickSdk
