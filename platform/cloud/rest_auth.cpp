#include "platform/cloud/rest_auth.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Platform {
namespace {

using Engine::Json;

constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
constexpr double SecondsToRefreshEarly = 300;

/// Only these mean that the session is gone for good. After any other failure the user must be kept, since
/// their cloud save can be reached in no other way.
bool EndsSession(const Rest::Answer& answer) {
    const std::string reason = answer.Body["error"]["message"].ToText();
    return answer.Response.Status == BadRequest &&
           (reason == "USER_NOT_FOUND" || reason == "TOKEN_EXPIRED" || reason == "INVALID_REFRESH_TOKEN");
}

bool HasTexts(const Json& body, std::initializer_list<const char*> names) {
    return std::ranges::all_of(
        names, [&](const char* name) { return body[name].IsString() && !body[name].AsString().empty(); });
}

Json ProviderRequest(const CloudCredential& credential) {
    const char* kind = credential.Provider == "facebook.com" ? "access_token" : "id_token";
    const std::string form = fmt::format("{}={}&providerId={}", kind, Http::Escape(credential.Token),
                                         Http::Escape(credential.Provider));
    return Json::MakeObject(
        {{"postBody", form}, {"requestUri", "http://localhost"}, {"returnSecureToken", true}});
}

}  // namespace

RestAuth::RestAuth(const CloudSettings& settings) : settings_(settings), file_(SaveFile::Open("cloudUser")) {
    user_ = {file_.LoadText(settings_.ProjectId + ".UserId"), file_.LoadText(settings_.ProjectId + ".Name")};
    refreshToken_ = file_.LoadText(settings_.ProjectId + ".RefreshToken");
}

void RestAuth::Remember(CloudUser user, std::string refreshToken) {
    user_ = std::move(user);
    refreshToken_ = std::move(refreshToken);
    // By project, so that a run in another environment does not displace the user.
    file_.StoreText(settings_.ProjectId + ".UserId", user_.UserId);
    file_.StoreText(settings_.ProjectId + ".Name", user_.DisplayName);
    file_.StoreText(settings_.ProjectId + ".RefreshToken", refreshToken_);
    if (!file_.HasChanges()) return;
    if (const auto written = file_.Sync(); !written) {
        Engine::Log::Warning("The signed-in user could not be saved: {}", written.Error);
    }
}

std::optional<CloudUser> RestAuth::CurrentUser() const {
    return refreshToken_.empty() ? std::nullopt : std::optional(user_);
}

void RestAuth::SignInAnonymously(CloudCallback<> done) {
    EnsureToken([this, done = std::move(done)](const CloudResult& result) {
        if (CurrentUser()) return Engine::Dispatcher().Post(Guarded([done, result] { done(result); }));
        StartSession("signUp", Json::MakeObject({{"returnSecureToken", true}}), done);
    });
}

void RestAuth::GetGameCenterCredential(CloudCallback<CloudCredential> done) {
    Engine::Dispatcher().Post(Guarded([done = std::move(done)] {
        done(CloudResult::Failure("Unimplemented", "Game Center is not available on this platform"), {});
    }));
}

void RestAuth::SignIn(const CloudCredential& credential, CloudCallback<> done) {
    StartSession("signInWithIdp", ProviderRequest(credential), std::move(done));
}

void RestAuth::Link(const CloudCredential& credential, CloudCallback<> done) {
    EnsureToken([this, credential, done = std::move(done)](const CloudResult& result) {
        if (!result.IsCompleted())
            return Engine::Dispatcher().Post(Guarded([done, result] { done(result); }));
        Json body = ProviderRequest(credential);
        body.Set("idToken", idToken_);
        StartSession("signInWithIdp", body, done);
    });
}

void RestAuth::Unlink(const std::string& provider, CloudCallback<> done) {
    EnsureToken([this, provider, done = std::move(done)](const CloudResult& result) {
        if (!result.IsCompleted())
            return Engine::Dispatcher().Post(Guarded([done, result] { done(result); }));
        const Json body =
            Json::MakeObject({{"idToken", idToken_}, {"deleteProvider", Json::MakeArray({provider})}});
        CallAccounts("update", body, [done](const Rest::Answer& answer) {
            done(answer.Result.IsCompleted() && !HasTexts(answer.Body, {"localId"}) ? Rest::Malformed()
                                                                                    : answer.Result);
        });
    });
}

void RestAuth::CallAccounts(const std::string& operation, const Json& body, Rest::Callback done) {
    const std::string url = fmt::format("{}/v1/accounts:{}?key={}", settings_.AuthHost, operation,
                                        Http::Escape(settings_.ApiKey));
    Rest::Send(Rest::Request("POST", url, body), {settings_.ApiKey, idToken_}, Guarded(std::move(done)));
}

void RestAuth::StartSession(const std::string& operation, const Json& body, CloudCallback<> done) {
    CallAccounts(operation, body,
                 [this, done = std::move(done)](const Rest::Answer& answer) { done(TakeSession(answer)); });
}

CloudResult RestAuth::TakeSession(const Rest::Answer& answer) {
    if (!answer.Result.IsCompleted()) {
        // The reason's name is followed by details, which may quote the credential.
        const CloudError& error = answer.Result.Errors.front();
        return CloudResult::Failure(error.Code, error.Message.substr(0, error.Message.find(" : ")));
    }
    const Json& body = answer.Body;
    if (!HasTexts(body, {"localId", "idToken", "refreshToken"})) return Rest::Malformed();
    SetIdToken(body["idToken"].AsString(), body["expiresIn"]);
    Remember({body["localId"].AsString(), body["displayName"].ToText()}, body["refreshToken"].AsString());
    return {};
}

void RestAuth::SetIdToken(std::string token, const Json& secondsValid) {
    idToken_ = std::move(token);
    idTokenGoodUntil_ = Engine::Time::Real() + Engine::ParseNumber<int>(secondsValid.ToText()).value_or(0) -
                        SecondsToRefreshEarly;
}

void RestAuth::EnsureToken(CloudCallback<> done) {
    if (!CurrentUser()) return done(CloudResult::Failure("Unauthenticated", "No user is signed in"));
    if (!idToken_.empty() && Engine::Time::Real() < idTokenGoodUntil_) return done({});
    awaitingRefresh_.push_back(std::move(done));
    if (awaitingRefresh_.size() == 1) Refresh();
}

void RestAuth::Refresh() {
    HttpRequest request = Rest::Request(
        "POST", fmt::format("{}/v1/token?key={}", settings_.TokenHost, Http::Escape(settings_.ApiKey)));
    request.Headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.Body = "grant_type=refresh_token&refresh_token=" + Http::Escape(refreshToken_);

    const auto answered = [this, sent = refreshToken_](const Rest::Answer& answer) {
        // A sign-in that finished meanwhile has brought a token of its own.
        const CloudResult result = sent == refreshToken_ ? TakeRefreshed(answer) : CloudResult();
        for (const auto& done : std::exchange(awaitingRefresh_, {})) done(result);
    };
    Rest::Send(std::move(request), {settings_.ApiKey, refreshToken_}, Guarded(answered));
}

CloudResult RestAuth::TakeRefreshed(const Rest::Answer& answer) {
    idToken_.clear();
    if (EndsSession(answer)) Remember({}, {});
    if (!answer.Result.IsCompleted()) return answer.Result;

    const Json& body = answer.Body;
    if (!HasTexts(body, {"id_token", "refresh_token"}) || body["user_id"].ToText() != user_.UserId) {
        return Rest::Malformed();
    }
    SetIdToken(body["id_token"].AsString(), body["expires_in"]);
    Remember(user_, body["refresh_token"].AsString());
    return {};
}

void RestAuth::SendAsUser(HttpRequest request, Rest::Callback done) {
    const HttpRequest again = request;
    SendWithToken(std::move(request), [this, again, done = std::move(done)](const Rest::Answer& answer) {
        if (answer.Response.Status != Unauthorized || idToken_.empty()) return done(answer);
        // The token has run out sooner than our clock said.
        idToken_.clear();
        SendWithToken(again, done);
    });
}

void RestAuth::SendWithToken(HttpRequest request, Rest::Callback done) {
    EnsureToken([this, request = std::move(request), done = std::move(done)](const CloudResult&) mutable {
        if (!idToken_.empty()) request.Headers.emplace_back("Authorization", "Bearer " + idToken_);
        Rest::Send(std::move(request), {idToken_}, Guarded(std::move(done)));
    });
}

}  // namespace Platform
