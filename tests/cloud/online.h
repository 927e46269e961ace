// What the tests that go over a real connection share.
#pragma once

#include <optional>
#include <string>

#include "loopback_server.h"
#include "platform/cloud/cloud.h"
#include "tests/support/sdk_test.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/driver.h"

/// Every secret in these tests begins like this, so that a log can be searched for them.
inline const std::string Secret = "secret-";

/// Settings that send every service to `url`, but for those named.
Engine::Json SettingsFor(const std::string& url, const Engine::Json::Members& otherHosts = {});
/// Has the server play sign-in as "u1", the server's time, an empty remote configuration and no document.
void ServeHealthyCloud(LoopbackServer& server);

/// The real REST client in a bare run.
class RestTest : public SdkTest {
protected:
    /// Also after a Restart, on the same files.
    void Connect(const Engine::Json& settings);
    /// Runs frames until no request is under way.
    void Settle();

    /// Calls `start` with a callback, and gives what that is called with.
    template <class Value, class F>
    std::pair<Platform::CloudResult, Value> Fetched(F start) {
        std::pair<Platform::CloudResult, Value> answer{{Platform::CloudResult::Outcome::Canceled}, {}};
        start([&](const Platform::CloudResult& result, const auto&... value) {
            answer.first = result;
            ((answer.second = value), ...);
        });
        Settle();
        return answer;
    }
    /// "" for success, else the error's code and message.
    template <class F>
    std::string Failure(F start) {
        return Explain(Fetched<int>(start).first);
    }
    static std::string Explain(const Platform::CloudResult& result);

    std::string SignIn();
    static std::string UserId();
    static Platform::CloudClient& Client() { return *Platform::Cloud::Client(); }
};

/// The whole game on a data folder, run after run. An error line or a secret in the log fails the test.
class OnlineGameTest : public testing::Test {
protected:
    ~OnlineGameTest() override { End(); }

    /// Ends the last run as a crash would, unless it has quit. Null settings are the build's own.
    void Launch(const Engine::Json& settings, const std::string& locale = "en_US");
    /// The same, as far as the floor.
    void Start(const Engine::Json& settings);
    void Play(const std::string& script);
    void RemoveLocalPlayer();

    static int Level();
    static int Gems();
    static void AddGems(int amount);

    TemporaryFolder folder_;
    std::optional<Drive::Driver> game_;

private:
    void End();
};
