// The HTTP and REST clients against a loopback server.
#include "online.h"
#include "platform/device/settings.h"
#include "platform/http/http.h"
#include "sdk/foundation/backend/backend_manager.h"

using namespace TalwickSdk;
using namespace testing;
using Manner = LoopbackServer::Reply::Manner;
using Platform::CloudSnapshot;

namespace {

// Runs the real clients in a bare SDK against a healthy cloud. Tests override single replies as
// they go, and server_ keeps its record across restarts.
class LoopbackTest : public RestTest {
protected:
    LoopbackTest() {
        ServeHealthyCloud(server_);
        Connect(SettingsFor(server_.Url()));
    }

    // Starts over on the same files: what was stored survives, what was only in memory doesn't.
    void Reconnect() {
        Restart();
        Connect(SettingsFor(server_.Url()));
    }

    Platform::HttpResponse Send(Platform::HttpRequest request) {
        Platform::HttpResponse answer{"no answer"};
        Platform::Http::Send(std::move(request),
                             [&](const Platform::HttpResponse& response) { answer = response; });
        // The callback writes to a local variable, so the request has to be over before this
        // returns.
        Settle();
        return answer;
    }

    std::pair<Platform::CloudResult, CloudSnapshot> Get() {
        return Fetched<CloudSnapshot>([](auto done) { Client().Documents().Get("users", "u1", done); });
    }

    LoopbackServer server_;
};

TEST_F(LoopbackTest, AnAnswerIsBoundedInSizeAndTimeAndOnlyTheWebIsReached) {
    server_.On("/long", {std::string(5000, 'x')});
    server_.On("/hang", {.Delivery = Manner::Never});
    // The limit is inclusive: 5000 bytes pass a limit of 5000 and fail one of 4999.
    EXPECT_EQ(Send({.Url = server_.Url() + "/long", .MaxAnswerBytes = 5000}).Body.size(), 5000U);
    EXPECT_EQ(Send({.Url = server_.Url() + "/long", .MaxAnswerBytes = 4999}).NetworkError,
              "The answer is too long");
    EXPECT_THAT(Send({.Url = server_.Url() + "/hang", .TimeoutSeconds = 0.1}).NetworkError,
                HasSubstr("Timeout"));
    EXPECT_THAT(Send({.Url = "file:///etc/hostname"}).NetworkError, HasSubstr("protocol"));
}

TEST_F(LoopbackTest, ThePinnedRequestAcceptsItsKeyAndNoOther) {
    LoopbackServer ours(LoopbackServer::Transport::SelfSignedTls);
    LoopbackServer other(LoopbackServer::Transport::SelfSignedTls);
    // A 2048-bit RSA key takes 270 bytes in DER, hence 540 hexadecimal digits. This also makes
    // sure that the pins below aren't empty.
    ASSERT_EQ(ours.PublicKey().size(), 540U);
    // The count at the end leaves room for a single request, so the SDK must not send any to the
    // cloud.
    Platform::Cloud::Install(nullptr);
    StartSdk("{}");

    // Sets pin and address anew for each call, then gives "yes" for a sale, "refused" for the
    // failure callback, or "" if neither was called.
    const auto post = [this](LoopbackServer& server, const std::string& pinned) {
        server.On("/buy", {R"({"statusCode": 201, "data": {"sold": "yes"}})"});
        Platform::Settings::Apply(fmt::format(R"({{"Backend": {{"PinnedPublicKey": "{}"}}}})", pinned));
        Configuration().BackendConfiguration.AwsBackendConfiguration = {"pralo", server.Url()};
        std::string outcome;
        BackendManager::Instance()->ExecuteWebRequest(
            "buy", std::string("{}"), [&](const ValueMap& data) { outcome = data.at("sold").ToText(); },
            [&] { outcome = "refused"; });
        Settle();
        return outcome;
    };
    EXPECT_EQ(post(ours, ours.PublicKey()), "yes");
    EXPECT_EQ(post(other, ours.PublicKey()), "refused");
    EXPECT_EQ(post(ours, other.PublicKey()), "refused") << "an earlier connection must not vouch for it";
    EXPECT_EQ(post(server_, ours.PublicKey()), "refused") << "plain http has no key to show";
    ExpectError("WebRequestError::");
    // Without a pin the usual certificate check applies, and a self-signed certificate doesn't
    // pass it.
    EXPECT_THAT(Send({.Url = ours.Url() + "/buy"}).NetworkError, HasSubstr("certificate"));
    // Only the first, accepted purchase was received. The others ended before their content
    // reached a server.
    EXPECT_EQ(ours.Received().size() + other.Received().size() + server_.Received().size(), 1U);
}

TEST_F(LoopbackTest, TokensAreNotSentInTheClear) {
    // Replaces the constructor's connection with plain http to a host that isn't loopback.
    Connect(SettingsFor("http://cloud.example"));
    StartSdk("{}");
    ExpectError("UnavailableInsecureHost");
    EXPECT_FALSE(Platform::Http::AwaitAnswer(0));
    // Everything before the @ is user name and password, so the host here is cloud.example, not
    // localhost.
    EXPECT_FALSE(Platform::Http::IsLoopback("http://localhost:80@cloud.example"));
}

TEST_F(LoopbackTest, OnlyTheServicesOwnWordEndsARememberedSession) {
    ASSERT_EQ(SignIn(), "");
    // A server error, a page instead of JSON, an empty object, a token for another user, and an
    // unknown message that quotes secrets. None of them says that the account is gone.
    const LoopbackServer::Reply passingFaults[] = {
        {"", 500},
        {"<html>", 400},
        {"{}"},
        {R"({"user_id": "u2", "id_token": "a", "refresh_token": "b"})"},
        {R"({"error": {"message": "secret-key and secret-refresh are not valid"}})", 400}};
    for (const auto& fault : passingFaults) {
        server_.On("/token", fault);
        // The restart makes the next sign-in ask for a token again, with the session read from the
        // files.
        Reconnect();
        // The sign-in has to fail, and its message must not repeat the secrets that the last reply
        // quotes. The user remains u1 throughout.
        EXPECT_THAT(SignIn(), AllOf(Not(IsEmpty()), Not(HasSubstr(Secret)))) << fault.Body;
        EXPECT_EQ(UserId(), "u1") << fault.Body;
    }

    // This message does end the session, so the same sign-in goes on to sign up and comes back as
    // u2.
    server_.On("/token", {R"({"error": {"message": "USER_NOT_FOUND"}})", 400});
    server_.On(":signUp", {R"({"localId": "u2", "idToken": "a", "refreshToken": "b"})"});
    EXPECT_EQ(SignIn(), "");
    EXPECT_EQ(UserId(), "u2");
}

TEST_F(LoopbackTest, TheTokenIsRenewedWhenItIsOldOrRefused) {
    SignIn();
    Get();
    // Moves on 3500 of the token's 3600 seconds. The next read already renews it, before it has
    // run out.
    Game().Frame(3500);
    Get();
    server_.On("/documents/", {"{}", 401});
    EXPECT_FALSE(Get().first.IsCompleted());

    std::vector<std::string> tokens;
    for (const auto& request : server_.Received("/documents/"))
        tokens.push_back(request.Headers.at("Authorization"));
    // The first read uses the token from sign-up and the second the renewed one. The 401 leads to
    // one more renewal and one repeat, which makes four reads and two renewals; the server gives
    // out secret-2 both times.
    EXPECT_THAT(tokens,
                ElementsAre("Bearer secret-1", "Bearer secret-2", "Bearer secret-2", "Bearer secret-2"));
    EXPECT_EQ(server_.Received("/token").size(), 2U);
}

TEST_F(LoopbackTest, NoBrokenAnswerPassesForAMissingDocumentOrASave) {
    // The healthy server's 404 with NOT_FOUND is a successful answer: there is no document.
    EXPECT_EQ(Explain(Get().first), "");
    // If one of these passed for a missing document, a player's save could be taken for absent; if
    // one passed for a finished save, it could be lost unnoticed.
    const LoopbackServer::Reply broken[] = {{"Not Found", 404}, {"{}"}, {"[1]"}, {"<html>"}};
    for (const auto& reply : broken) {
        server_.On("/documents/", reply);
        EXPECT_NE(Explain(Get().first), "") << reply.Body;
        EXPECT_NE(
            Failure([](auto done) { Client().Documents().Set("users", "u1", Json::MakeObject(), done); }),
            "");
    }
    // A number must be read to its end: "1x" is an error, not 1.
    server_.On("/documents/", {R"({"updateTime": "t", "fields": {"LastSave": {"integerValue": "1x"}}})"});
    EXPECT_NE(Explain(Get().first), "");
}

TEST_F(LoopbackTest, RemoteConfigRegistersOnceAndKeepsWhatHasNotChanged) {
    // Fetching alone must change nothing: the active values stay empty until Activate, even after
    // a restart with stored ones.
    const auto refreshed = [this] {
        EXPECT_EQ(Failure([](auto done) { Client().RemoteConfig().Fetch(done); }), "");
        EXPECT_THAT(Client().RemoteConfig().ActiveValues(), IsEmpty());
        Failure([](auto done) { Client().RemoteConfig().Activate(done); });
        return Client().RemoteConfig().ActiveValues();
    };
    server_.ServeConfig({{"price", "7"}});
    EXPECT_THAT(refreshed(), ElementsAre(Pair("price", "7")));
    Reconnect();
    // A 304 has no body, so price 7 can only come from what the first run stored.
    server_.On("firebase:fetch", {"", 304});
    EXPECT_THAT(refreshed(), ElementsAre(Pair("price", "7")));
    Reconnect();
    // Here the service says that there is no configuration, so the stored values have to go.
    server_.On("firebase:fetch", {R"({"state": "NO_TEMPLATE"})"});
    EXPECT_THAT(refreshed(), IsEmpty());

    const auto installations = server_.Received("/v1/projects/demo-game/installations");
    // One registration for three runs: its result is kept in the files.
    ASSERT_EQ(installations.size(), 1U);
    const Json installation = Json::Parse(installations[0].Body);
    EXPECT_EQ(installations[0].Headers.at("x-goog-api-key"), "secret-key");
    // The id is 22 characters of URL-safe base64. Its first four bits are 0111, so the first
    // character has a value from 28 to 31, which is c to f.
    EXPECT_THAT(installation["fid"].ToText(), MatchesRegex("[c-f][A-Za-z0-9_-]{21}"));
    EXPECT_EQ(installation["authVersion"].ToText() + installation["appId"].ToText(), "FIS_v2app-1");

    const auto fetches = server_.Received("/v1/projects/demo-game/namespaces/firebase:fetch?key=secret-key");
    ASSERT_EQ(fetches.size(), 3U);
    // The tag came with the first run's answer and is sent by the second, so it was stored too.
    EXPECT_EQ(fetches[1].Headers.at("If-None-Match"), "tag-1");
    // The id given by the server is used from here on, not the one the client proposed.
    EXPECT_THAT(fetches[1].Body,
                HasSubstr(R"("app_instance_id":"given-id","app_instance_id_token":"secret-installation",)"
                          R"("app_id":"app-1","language_code":"en-US")"));

    // The status counts before the body: NO_CHANGE under a 500 is still a failure.
    server_.On("firebase:fetch", {R"({"state": "NO_CHANGE"})", 500});
    EXPECT_THAT(Failure([](auto done) { Client().RemoteConfig().Fetch(done); }), StartsWith("Unknown"));
}

}  // namespace
