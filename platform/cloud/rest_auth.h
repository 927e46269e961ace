// Sign-in over REST. It owns the session: the user and their refresh token, which are kept between runs in
// the save file "cloudUser", and the short-lived ID token, which is not. The cloud client owns it.
#pragma once

#include "engine/core/object.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/cloud/rest.h"
#include "platform/storage/save_file.h"

namespace Platform {

class RestAuth final : public CloudAuth, private Engine::Object {
public:
    explicit RestAuth(const CloudSettings& settings);

    std::optional<CloudUser> CurrentUser() const override;
    /// A remembered user stays, unless the service says that they no longer exist.
    void SignInAnonymously(CloudCallback<> done) override;
    /// Always fails: a desktop has no Game Center.
    void GetGameCenterCredential(CloudCallback<CloudCredential> done) override;
    void SignIn(const CloudCredential& credential, CloudCallback<> done) override;
    void Link(const CloudCredential& credential, CloudCallback<> done) override;
    void Unlink(const std::string& provider, CloudCallback<> done) override;

    /// Sends another service's request with the user's ID token, or without one if none can be had.
    void SendAsUser(HttpRequest request, Rest::Callback done);

private:
    /// Calls back at once while the ID token is good.
    void EnsureToken(CloudCallback<> done);
    void Refresh();
    CloudResult TakeRefreshed(const Rest::Answer& answer);
    void SendWithToken(HttpRequest request, Rest::Callback done);

    void CallAccounts(const std::string& operation, const Engine::Json& body, Rest::Callback done);
    void StartSession(const std::string& operation, const Engine::Json& body, CloudCallback<> done);
    CloudResult TakeSession(const Rest::Answer& answer);
    void SetIdToken(std::string token, const Engine::Json& secondsValid);
    void Remember(CloudUser user, std::string refreshToken);

    const CloudSettings& settings_;
    SaveFile file_;
    CloudUser user_;
    std::string refreshToken_;
    std::string idToken_;
    /// In the run's real time.
    double idTokenGoodUntil_ = 0;
    std::vector<CloudCallback<>> awaitingRefresh_;
};

}  // namespace Platform
