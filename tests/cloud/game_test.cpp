// The whole game against a loopback server.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "online.h"
#include "platform/device/device.h"
#include "platform/http/http.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/title/title_manager.h"
#include "tools/drive/autoplay/autoplay.h"

using namespace TalwickSdk;
using Reply = LoopbackServer::Reply;
using Manner = Reply::Manner;

namespace {

// Each test gets a server of its own that already plays a healthy cloud; whatever a test adds with
// On or ServeConfig later wins over that. server_ is destroyed before the base's destructor ends
// the last run, so a run still open at the end of a test can't count on answers.
class LoopbackGameTest : public OnlineGameTest {
protected:
    LoopbackGameTest() { ServeHealthyCloud(server_); }

    Json Online() const { return SettingsFor(server_.Url()); }
    // The dots become underscores, so version 1.2.3 would ask for android_title_data_1_2_3.
    static std::string WantedVersionKey() {
        return "android_title_data_" + ReplaceAll(Platform::Device::Version(), ".", "_");
    }

    LoopbackServer server_;
};

TEST_F(LoopbackGameTest, WithTheBuildsOwnSettingsNothingIsAskedOrKept) {
    Launch({});
    EXPECT_FALSE(Platform::Cloud::Client());
    EXPECT_FALSE(Platform::Http::AwaitAnswer(0));
    EXPECT_TRUE(game_->Logged("Server Player Finished Loading: True")) << "in the first frame";
    game_->Quit();
    // Looked at only after Quit, so that anything written on the way out would be found too.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data/cloudUser.sav"));
}

TEST_F(LoopbackGameTest, NewerBalanceIsDownloadedUsedAndKept) {
    // An offline run, there so that the shipped TitleData can be read and altered; the first Start
    // below ends it.
    Launch({});
    Json balance = Json::Parse(Assets::Require<TextAsset>("TitleData")->Text);
    balance.Set("title_data_version", 9000);
    balance.Set("game", Json::Parse(R"({"StartingBalance": 777, "MinOfflineTime": 60})"));
    server_.ServeConfig({{WantedVersionKey(), "9000"}, {"android_url", "https://store.example/new"}});
    server_.On("/v0/b/demo-game.firebasestorage.app/o/android_title_data_9000.json?alt=media",
               {balance.Dump()});

    Start(Online());
    EXPECT_EQ(ResourceManager::Instance()->GetResourceAmount(ResourceManager::POINTS), 777);
    EXPECT_EQ(TitleManager::Instance()->GetFromTitleData("android_url"), "https://store.example/new");
    EXPECT_TRUE(game_->Logged("bytes transferred."));

    // The second run works on the same data folder, so the copy kept by the first is used. The
    // count below covers both runs: one download in all.
    Start(Online());
    EXPECT_TRUE(game_->Logged("Loading last-saved title data. Version: 9000"));
    EXPECT_EQ(server_.Received("/v0/b/").size(), 1U);
}

TEST_F(LoopbackGameTest, ATooOldApplicationStopsAtForceUpdate) {
    server_.ServeConfig({{"min_android_version", "999.0"}});
    Launch(Online());
    // The back key and 20 more seconds must leave the message standing, and it must offer no
    // Close. Tapping Update opens the store address but doesn't let the game go on.
    Play(
        "wait-tappable ForceUpdate/Update\nkey back\nwait 20\nexpect Time to update\nexpect-not Close\n"
        "tap ForceUpdate/Update\nexpect-url pralofactory.example/store");
    EXPECT_EQ(Scenes::ActiveName(), "boot");
    // The stop comes before the player's document is read or written.
    EXPECT_TRUE(server_.Received("/documents/").empty());
}

TEST_F(LoopbackGameTest, QuittingDoesNotWaitForeverForASave) {
    Start(Online());
    // Set only after Start, because start-up itself reads from /documents/ and needs the healthy
    // 404 there.
    server_.On("/documents/", {.Delivery = Manner::Never});
    AddGems(5);
    game_->Quit();
    // The server notes a request before it withholds the answer, so the hanging save shows up
    // here.
    EXPECT_EQ(server_.Received("/documents/").back().Method, "PATCH");
    EXPECT_FALSE(game_->Logged("Set firestore document encountered an error"))
        << "it sat out the request's own limit";
    // Without a cloud the gems can only come from the local save, which must therefore have been
    // written although the remote one never finished.
    Start({});
    EXPECT_EQ(Gems(), 5);
}

TEST_F(LoopbackGameTest, TheSettingsOfferRatingFromTheThirdLevelUntilItIsAnswered) {
    const std::string openSettings = "wait-tappable Settings\ntap Settings\nwait 1\n";
    Start({});
    Drive::SkipTutorials(*game_);
    Drive::SkipTo(*game_, 2);
    Play(openSettings + "expect-not RateOffer/RateUs\nkey back\nwait 1");
    Drive::SkipTo(*game_, 3);
    // Later leaves the button in place, which is why RateUs can be tapped a second time. Only Rate
    // takes it away, and the run after this one shows that the answer was stored.
    Play(openSettings +
         "tap RateUs\nwait 1\ntap Later\nwait 1\ntap RateUs\nwait 1\ntap Rate\nwait 1\n"
         "expect-url pralofactory.example/store\nexpect-not RateOffer/RateUs\nquit");
    Start({});
    Play(openSettings + "expect SettingsDialog\nexpect-not RateOffer/RateUs");
}

/// A port that is ours, so that no other test's server takes it, and that nothing listens on.
class ClosedPort {
public:
    ClosedPort() {
        // The port stays 0, so bind picks a free one and getsockname reads back which. As listen
        // is never called, a connection to it is refused.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        Url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    // The socket is held until here because closing it would give the port back to the system.
    ~ClosedPort() { close(socket_); }

    std::string Url;

private:
    // Initialised before the constructor's body runs, which binds it.
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

struct Fault {
    std::string Name;
    /// None for a server that refuses the connection.
    std::optional<Reply> Answer;
};

// PrintToStringParamName names each test through this, so a Name must be unique and made of
// letters, digits or underscores.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.Name;
}

// Runs the same two faulty start-ups for each Fault. gems_ carries the expected balance from one
// run to the next.
class FaultyCloudTest : public LoopbackGameTest, public testing::WithParamInterface<Fault> {
protected:
    /// `longestWait` is the sum of the time limits that start-up may run into.
    void ExpectAWholeGame(const Json& settings, double longestWait) {
        Launch(settings);
        ASSERT_TRUE(game_->WaitUntil([this] { return game_->Logged("Server Player Finished Loading: True"); },
                                     longestWait + 1));
        Drive::WaitForFloor(*game_);
        // Some faults make the game log this error and others don't. It is allowed only where it
        // occurred, as End fails the test on any unexpected error.
        if (game_->Logged("while deserializing")) game_->ExpectError("while deserializing");
        EXPECT_EQ(Level(), 2);
        // Compares first and counts up afterwards, to match the AddGems(1) below. With 40 gems
        // saved, this run must show 40 and the next 41, so a run that loses its save is noticed.
        EXPECT_EQ(Gems(), gems_++);
        // The id is known from the healthy first run, even when sign-in fails in this one.
        EXPECT_EQ(PlayerManager::Instance()->GetPlayerId(), "u1");
        AddGems(1);
        game_->Quit();
    }

    int gems_ = 0;
};

TEST_P(FaultyCloudTest, TheGameReachesTheFloorWithItsSaveWhole) {
    Start(Online());
    Drive::SkipTo(*game_, 2);
    AddGems(40);
    gems_ = Gems();
    game_->Quit();

    const ClosedPort closed;
    LoopbackServer faulty;
    // Every target holds "/", so this one reply covers all services.
    if (GetParam().Answer) faulty.On("/", *GetParam().Answer);
    const std::string faultyUrl = GetParam().Answer ? faulty.Url() : closed.Url;
    // The limits add up to 17 seconds, so the wait ends after 18 at the latest.
    ExpectAWholeGame(SettingsFor(faultyUrl), 6 + 5 + 6);
    // The game counts its time limits in frames, so they only run out if frames go on during a request.
    const bool hangs = GetParam().Answer && GetParam().Answer->Delivery == Manner::Never;
    EXPECT_EQ(game_->Logged("Timeout reached. Origin: Authentication"), hangs);

    // Again with the first services in order, so that the later ones are reached and a save could be sent.
    server_.ServeConfig({{WantedVersionKey(), "9000"}});
    // Only Storage and Firestore are faulty now. The configuration names version 9000, so a
    // download is tried.
    ExpectAWholeGame(SettingsFor(server_.Url(), {{"Storage", faultyUrl}, {"Firestore", faultyUrl}}),
                     6 + 6 + 5);
    EXPECT_TRUE(game_->Logged("Downloading android_title_data_9000.json"));
    EXPECT_TRUE(game_->Logged("because the server's copy was not read"));
    // A copy that could not be read must not be overwritten: no save may go out in either faulty
    // run.
    EXPECT_EQ(std::ranges::count(faulty.Received(), "PATCH", &LoopbackServer::Request::Method), 0);

    Start({});
    EXPECT_EQ(Gems(), gems_);
}

// The server announces twice the body's length for HalfABody, so here 2 of 4 promised bytes
// arrive. OtherJson is well-formed but has the wrong types in its fields.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultyCloudTest,
    testing::Values(Fault{"Refuses"}, Fault{"Hangs", Reply{.Delivery = Manner::Never}},
                    Fault{"Answers500", Reply{R"({"error": {"status": "INTERNAL"}})", 500}},
                    Fault{"Garbage", Reply{"\xFF\x01<html>{["}},
                    Fault{"OtherJson", Reply{R"({"fields": 7, "entries": [], "result": {}})"}},
                    Fault{"HalfABody", Reply{.Body = "{}", .Delivery = Manner::HalfABody}}),
    testing::PrintToStringParamName());

}  // namespace
