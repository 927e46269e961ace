/*
 * Holds the settings, server replies and fixtures behind the tests that use a real connection.
 * SettingsFor points the services at a server and ServeHealthyCloud gives that server its answers.
 * RestTest drives the bare clients frame by frame until no request is left, while OnlineGameTest
 * starts the whole game again and again on one data folder. Each of those runs passes through End,
 * which searches its log before the driver is destroyed.
 */
#include "online.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include "game/factory/progression/progression_manager.h"
#include "platform/cloud/rest_client.h"
#include "platform/device/settings.h"
#include "platform/http/curl_client.h"
#include "platform/storage/storage.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/script.h"

Json SettingsFor(const std::string& url, const Json::Members& otherHosts) {
    Json hosts;
    for (const char* name :
         {"Auth", "Token", "Firestore", "Functions", "Storage", "Installations", "RemoteConfig"}) {
        hosts.Set(name, url);
    }
    // Applied last, so a named host replaces the common one while the others keep url.
    for (const auto& [name, host] : otherHosts) hosts.Set(name, host);
    const Json cloud = Json::MakeObject(
        {{"ProjectId", "demo-game"}, {"ApiKey", Secret + "key"}, {"AppId", "app-1"}, {"Hosts", hosts}});
    return Json::MakeObject({{"Cloud", cloud}});
}

void ServeHealthyCloud(LoopbackServer& server) {
    server.ServeConfig();
    // Sign-up hands out secret-1 and renewal secret-2, so a test can tell from a request which of
    // the two its token came from.
    server.On(
        ":signUp",
        {R"({"localId": "u1", "idToken": "secret-1", "refreshToken": "secret-refresh", "expiresIn": "3600"})"});
    server.On(
        "/token",
        {R"({"user_id": "u1", "id_token": "secret-2", "refresh_token": "secret-refresh", "expires_in": "3600"})"});
    server.On("/getServerTime", {fmt::format(R"({{"result": {}}})", std::time(nullptr))});
    // The JSON status matters as well as the 404: together they mean that the document doesn't
    // exist, where a bare 404 counts as a fault.
    server.On("/documents/", {R"({"error": {"status": "NOT_FOUND"}})", 404});
}

// Files and settings are in place before the clients that work with them are made.
void RestTest::Connect(const Json& settings) {
    Platform::Storage::Mount(Files);
    Platform::Settings::Apply(settings.Dump());
    Platform::Http::Install(Platform::MakeCurlClient());
    Platform::Cloud::Install(Platform::MakeRestCloudClient());
}

void RestTest::Settle() {
    // An answer may lead to the next request by way of posted work.
    for (int quietFrames = 0; quietFrames < 3;) {
        Frames();
        quietFrames = Platform::Http::AwaitAnswer(1) ? 0 : quietFrames + 1;
    }
}

std::string RestTest::Explain(const Platform::CloudResult& result) {
    // Fetched starts out with Canceled, so a callback that never came also reads as "no answer".
    if (result.IsCanceled()) return "no answer";
    return result.IsCompleted() ? "" : result.Errors[0].Code + ": " + result.Errors[0].Message;
}

std::string RestTest::SignIn() {
    return Failure([](auto done) { Client().Auth().SignInAnonymously(done); });
}

std::string RestTest::UserId() {
    // Gives "" when nobody is signed in.
    return Client().Auth().CurrentUser().value_or(Platform::CloudUser()).UserId;
}

void OnlineGameTest::End() {
    // Nothing to check before the first launch, nor in a test that launched nothing.
    if (!game_) return;
    EXPECT_THAT(game_->UnexpectedErrors(), testing::IsEmpty());
    EXPECT_FALSE(game_->Logged(Secret));
    EXPECT_FALSE(game_->Logged("eyJ")) << "that is how a real token begins";
    game_.reset();
}

void OnlineGameTest::Launch(const Json& settings, const std::string& locale) {
    // The last run must be gone before another opens the same folder.
    End();
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when the driver reads it.
    std::ofstream(folder_ / "settings.json") << (settings.IsNull() ? "{}" : settings.Dump());
    // In "dev" the SDK logs everything.
    game_.emplace(Drive::DriverOptions{.Game = {.DataDir = folder_ / "data",
                                                .Environment = "dev",
                                                .SettingsFile = folder_ / "settings.json"},
                                       .ContentRoots = {TestContentRoots().front()},
                                       .Utc = static_cast<double>(std::time(nullptr)),
                                       .Locale = locale});
}

void OnlineGameTest::Start(const Json& settings) {
    Launch(settings);
    Drive::WaitForFloor(*game_);
}

void OnlineGameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    Drive::RunScript(*game_, lines, "script");
}

void OnlineGameTest::RemoveLocalPlayer() {
    // The previous copy too, which would otherwise be taken up in the save's place.
    for (const char* file : {"data/player.sav", "data/player.bak"}) {
        // Fails if either file is missing, so the game must have saved often enough to have a
        // previous copy.
        ASSERT_TRUE(std::filesystem::remove(folder_ / file)) << file;
    }
}

int OnlineGameTest::Level() {
    // The game counts levels from 0, the tests from 1.
    return ProgressionManager::Instance()->GetCurrentProgressionLevelNumber() + 1;
}

int OnlineGameTest::Gems() {
    return PlayerManager::Instance()->GetCurrencyBalance("hard", GameModeConstants::MAIN_GAME);
}

void OnlineGameTest::AddGems(int amount) {
    PlayerManager::Instance()->ChangeCurrency("hard", amount, GameModeConstants::MAIN_GAME);
}
