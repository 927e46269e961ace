// Against Firebase's own emulators, with the function and the rules of server/. emulators.py runs these.
#include <ctime>

#include "engine/core/fields.h"
#include "online.h"
#include "platform/http/http.h"
#include "sdk/foundation/authentication/authentication_service.h"
#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/cloud_save/firestore_player_model.h"
#include "sdk/foundation/leagues/league_manager.h"
#include "tools/drive/autoplay/autoplay.h"

using namespace TalwickSdk;
using namespace testing;
using Platform::CloudSnapshot;

namespace {

/// Storage and Remote Config have no emulator, so a loopback server stands in for them.
template <class Base>
class WithEmulators : public Base {
protected:
    // The variable holds a JSON object of hosts by service name. Without it the skip leaves SetUp
    // early, and the test body does not run.
    void SetUp() override {
        const char* hosts = std::getenv("PRALO_EMULATORS");
        if (hosts == nullptr)
            GTEST_SKIP() << "No emulators are running: run this through tests/cloud/emulators.py";
        hosts_ = Json::Parse(hosts);
        rest_.ServeConfig();
        settings_ = SettingsFor(rest_.Url(), hosts_.AsObject());
    }

    /// Sets fields, given as Firestore's typed values, with an operator's rights. Needs a running engine.
    void OperatorSets(const std::string& path, const std::string& fields) {
        std::string url = hosts_["Firestore"].ToText() +
                          "/v1/projects/demo-game/databases/(default)/documents/" + path + "?";
        const Json typed = Json::Parse(fields);
        // The mask limits the PATCH to the fields named. Without it Firestore would replace the
        // whole document, and an order such as ForceUpdate would wipe out the progress it is meant
        // to bring back.
        for (const auto& [name, value] : typed.AsObject()) url += "updateMask.fieldPaths=" + name + "&";
        std::optional<Platform::HttpResponse> answer;
        // The emulator lets the bearer token "owner" past the security rules, so a test can write
        // what no player may.
        Platform::Http::Send(
            {.Method = "PATCH",
             .Url = url,
             .Headers = {{"Authorization", "Bearer owner"}, {"Content-Type", "application/json"}},
             .Body = Json::MakeObject({{"fields", typed}}).Dump()},
            [&](const Platform::HttpResponse& response) { answer = response; });
        while (!answer && Platform::Http::AwaitAnswer(1)) Dispatcher().RunPosted();
        // A failure here leaves only this helper. The test is marked as failed but goes on.
        ASSERT_TRUE(answer && answer->IsSuccess());
    }

    LoopbackServer rest_;
    Json hosts_;
    Json settings_;
};

// Get, Set and Delete act with the rights of whoever signed in last, so a call of NewUser also
// changes what they are allowed to do.
class EmulatedRestTest : public WithEmulators<RestTest> {
protected:
    /// On a device of their own.
    std::string NewUser() {
        Restart();
        // Replaced before Connect, so that no stored user is found and SignIn makes a new one.
        Files = std::make_shared<Platform::MemoryFileSystem>();
        Connect(settings_);
        EXPECT_EQ(SignIn(), "");
        return UserId();
    }

    std::pair<Platform::CloudResult, CloudSnapshot> Get(const std::string& id) {
        return Fetched<CloudSnapshot>([&](auto done) { Client().Documents().Get("users", id, done); });
    }
    // Gives an empty string on success, and otherwise a text that begins with the error's code.
    std::string Set(const std::string& id, const Json& document) {
        return Failure([&](auto done) { Client().Documents().Set("users", id, document, done); });
    }
    std::string Delete(const std::string& id) {
        return Failure([&](auto done) { Client().Documents().Delete("users", id, done); });
    }

    /// Firestore does not keep the order of a map.
    static Json Sorted(const Json& value) {
        // Arrays keep their order and only the members of objects are sorted, at every depth:
        // {"b": 1, "a": [{"d": 1, "c": 2}]} becomes {"a": [{"c": 2, "d": 1}], "b": 1}.
        if (value.IsArray()) {
            Json::Array items;
            std::ranges::transform(value.AsArray(), std::back_inserter(items), Sorted);
            return items;
        }
        if (!value.IsObject()) return value;
        Json::Members members;
        for (const auto& [name, member] : value.AsObject()) members.emplace_back(name, Sorted(member));
        std::ranges::sort(members, {}, &Json::Members::value_type::first);
        return members;
    }
};

TEST_F(EmulatedRestTest, ExtremeNumbersAndNestedItemDataSurviveTheRoundTrip) {
    const std::string id = NewUser();
    // The numbers sit at the limits of 64 and 32 bits, and 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so a detour through one would show. The grid has arrays directly inside
    // arrays, which Firestore does not store as such.
    auto model = FromJson<PlayerModel>(Json::Parse(R"({"LastSave": -9223372036854775808, "PlayerInfoModels": {
        "MainGame": {"Data": {"a.b c/ü": "\"quoted\"\n€", "empty": ""}, "Currencies": {"hard": -2147483648},
          "Flags": {"no": false}, "Timers": {"max": 9223372036854775807, "odd": 9007199254740993},
          "Items": [{"Id": "2", "Data": {"deep": {"grid": [[1, [2.5]], [], {"x": null}], "whole": 2.0, "none": {}}}}, {"Id": "1"}]},
        "spring_1": {}}})"));
    ASSERT_EQ(model.LastSave, PlayerModel::NeverSaved);
    ASSERT_EQ(Set(id, FirestoreHelper::ToFirestore(model)), "");

    const auto back = FirestoreHelper::FromFirestore(Get(id).second.Document.value());
    ASSERT_TRUE(back);
    EXPECT_EQ(Sorted(ToJson<PlayerModel>(*back)).Dump(), Sorted(ToJson(model)).Dump());

    ASSERT_EQ(Set(id, Json::MakeObject({{"only", 1}})), "");
    EXPECT_EQ(Get(id).second.Document->Dump(), R"({"only":1})") << "a write replaces the whole document";
    EXPECT_EQ(Delete(id), "");
    const auto [result, gone] = Get(id);
    // Reading a deleted document succeeds and gives no document. It is not an error.
    EXPECT_TRUE(result.IsCompleted() && !gone.Document);
}

TEST_F(EmulatedRestTest, TheRulesRefuseAnotherPlayersDocument) {
    const Json document = Json::MakeObject({{"LastSave", 1}});
    const auto refused = StartsWith("PermissionDenied");
    const std::string victim = NewUser();
    ASSERT_EQ(Set(victim, document), "");
    // Even its owner may not write a document that carries an order. Those are left to
    // OperatorSets.
    EXPECT_THAT(Set(victim, Json::MakeObject({{"ForceReset", true}})), refused);

    // From here on the signed-in user is someone else, and the same calls on the first document
    // must fail.
    ASSERT_NE(NewUser(), victim);
    EXPECT_THAT(Explain(Get(victim).first), refused);
    EXPECT_THAT(Set(victim, document), refused);
    EXPECT_THAT(Delete(victim), refused);
    EXPECT_THAT(
        Explain(Fetched<Json::Array>([](auto done) { Client().Documents().Query("users", {}, done); }).first),
        refused);
    EXPECT_THAT(Failure([&](auto done) { Client().Documents().Set("leagues", "mine", document, done); }),
                refused);

    // Connects again with empty files and does not sign in.
    Files = std::make_shared<Platform::MemoryFileSystem>();
    Connect(settings_);
    EXPECT_THAT(Explain(Get(victim).first), refused) << "with no user at all";
}

TEST_F(EmulatedRestTest, AListenerHearsOthersAndNotItsOwnWrites) {
    const std::string id = NewUser();
    Get(id);
    std::vector<std::string> heard;
    const auto listener = Client().Documents().Listen(
        "users", id, [&](const CloudSnapshot& snapshot) { heard.push_back(snapshot.Document->Dump()); });
    // Moves the game's time on by 61 seconds in one frame, which is enough for a poll, and then
    // lets the answers come in.
    const auto afterAPeriod = [this] {
        Game().Frame(61);
        Settle();
    };
    Set(id, Json::MakeObject({{"n", 1}}));
    afterAPeriod();
    OperatorSets("users/" + id, R"({"n": {"integerValue": "2"}})");
    Settle();
    // Two things are shown at once: the poll after our own write reported nothing, and the
    // operator's change is not heard before the next poll.
    EXPECT_THAT(heard, IsEmpty());
    afterAPeriod();
    // The second period checks that the same change is not reported twice.
    afterAPeriod();
    EXPECT_THAT(heard, ElementsAre(R"({"n":2})"));
}

TEST_F(EmulatedRestTest, ALinkedCredentialLeadsBackToItsPlayerUntilItIsUnlinked) {
    const std::string first = NewUser();
    // The emulator takes plain JSON with a "sub" in place of a signed Google token. The new user's
    // id serves as the "sub", so a repeated run does not meet a credential that is already linked.
    const Platform::CloudCredential credential{"google.com", fmt::format(R"({{"sub":"{}"}})", first)};
    const auto startUp = [this] {
        CreateSdk("{}");
        Settle();
        RunStartUp();
    };
    // Runs one operation of the service to its end. The result starts as false, so a callback that
    // never comes counts as a failure.
    const auto succeeds = [this](auto operation, const auto& argument) {
        FirebaseAuthenticationService service;
        bool success = false;
        (service.*operation)(argument, [&](bool answer) { success = answer; });
        Settle();
        return success;
    };
    using Service = FirebaseAuthenticationService;
    startUp();
    EXPECT_TRUE(succeeds(&Service::LinkWithCredential, credential));
    EXPECT_EQ(UserId(), first);

    const std::string second = NewUser();
    startUp();
    EXPECT_FALSE(succeeds(&Service::LinkWithCredential, credential)) << "it is taken";
    EXPECT_TRUE(
        succeeds(&Service::RegisterWithCredential, Platform::CloudCredential{"google.com", Secret + "bad"}));
    EXPECT_EQ(Player().GetPlayerId(), second) << "a bad credential falls back to the anonymous user";
    // The rejected credential contained Secret, and its text must not reach the log.
    EXPECT_FALSE(Logged(Secret));
    // The same credential now leaves the second player and leads back to the first, to whom it was
    // linked.
    EXPECT_TRUE(succeeds(&Service::RegisterWithCredential, credential));
    EXPECT_EQ(Player().GetPlayerId(), first);

    EXPECT_TRUE(succeeds(&Service::Unlink, std::string("google.com")));
    // Once unlinked the credential belongs to nobody, so registering with it makes a third player.
    EXPECT_TRUE(succeeds(&Service::RegisterWithCredential, credential));
    EXPECT_THAT(Player().GetPlayerId(), AllOf(Ne(first), Ne(second)));
}

TEST_F(EmulatedRestTest, TheFunctionTellsTheTime) {
    NewUser();
    const std::int64_t before = std::time(nullptr);
    const auto [result, answer] = Fetched<Json>(
        [](auto done) { Client().Functions().Call("getServerTime", Json::MakeObject(), done); });
    ASSERT_EQ(Explain(result), "");
    // Both times are whole seconds, and the function may be up to one ahead.
    EXPECT_THAT(answer["value"].AsInteger(), AllOf(Ge(before), Le(std::time(nullptr) + 1)));
}

TEST_F(EmulatedRestTest, ANewPlayerJoinsTheEmptiestLeague) {
    NewUser();
    // Written out of order, so that taking the first or the last one would not give the right
    // league.
    for (const int players : {5, 2, 9}) {
        OperatorSets(
            fmt::format("leagues/{}", players),
            fmt::format(R"({{"Players": {{"integerValue": "{0}"}}, "Id": {{"stringValue": "of{0}"}}}})",
                        players));
    }
    // Firestore leaves documents without the field out of a filter on it, so this league must be
    // neither counted nor joined.
    OperatorSets("leagues/0", R"({"Id": {"stringValue": "uncounted"}})");
    const auto below = [this](int limit) {
        return Fetched<Json::Array>(
            [=](auto done) { Client().Documents().Query("leagues", {{"Players", limit}}, done); });
    };
    // The limit is exclusive: below 9 there are the leagues of 5 and 2, and below 2 there is none.
    EXPECT_EQ(below(9).second.size(), 2U);
    EXPECT_TRUE(below(2).first.IsCompleted() && below(2).second.empty());

    Managers = R"({"Template": "league_game_managers"})";
    CreateSdk(R"({"leagues": {"Tiers": [{"Tier": 0}]}})");
    Settle();
    RunStartUp();
    Settle();
    // Of 5, 2 and 9 players, 2 is the fewest.
    EXPECT_EQ(LeagueManager::Instance()->LeagueService().PlayerLeague().value().LeagueId, "of2");
}

// A test may start the game several times. The documents stay in the emulator between the runs,
// and the local save stays until RemoveLocalPlayer is called.
class EmulatedGameTest : public WithEmulators<OnlineGameTest> {
protected:
    void StartOnline() {
        Start(settings_);
        // Without this wait a test could go on with local data before the cloud has had its say.
        ASSERT_TRUE(game_->WaitUntil([] { return !BackendManager::Instance()->IsOffline; }, 15));
    }

    /// Leaves a run going whose record, with 30 gems more, is newer than the document on level 2.
    void PlayPastTheDocument() {
        StartOnline();
        Drive::SkipTo(*game_, 2);
        AddGems(5);
        // Read just before quitting, which brings the document up to this state.
        gemsInDocument_ = Gems();
        game_->Quit();
        StartOnline();
        AddGems(30);
        // The 30 gems go into the local file. If the document holds 5, the file now holds 35.
        PlayerManager::Instance()->SaveLocalFile();
        // Dates the document back, so that it is older than the local file whatever the clock
        // says.
        Order(R"({"LastSave": {"integerValue": "1000"}})");
    }

    void Order(const std::string& fields) {
        OperatorSets("users/" + PlayerManager::Instance()->GetPlayerId(), fields);
    }
    void AwaitSave() {
        // The second gives the game time to begin its save. After that the wait ends when no
        // request is left open.
        game_->Wait(1);
        ASSERT_TRUE(game_->WaitUntil([] { return !Platform::Http::AwaitAnswer(0); }, 15));
    }

    // What the document held when PlayPastTheDocument quit. A test tells by it which copy won:
    // this number means the document, and 30 more the local file.
    int gemsInDocument_ = 0;
};

TEST_F(EmulatedGameTest, ProgressComesBackAfterTheLocalSaveIsLost) {
    StartOnline();
    Play("autoplay 2");
    AddGems(3);
    const std::string id = PlayerManager::Instance()->GetPlayerId();
    const int gems = Gems();
    const std::size_t items = PlayerManager::Instance()->GetPlayerItems(GameModeConstants::MAIN_GAME).size();
    ASSERT_EQ(Level(), 2);
    game_->Quit();
    // They hold the refresh token and the installation's token.
    for (const char* secrets : {"data/cloudUser.sav", "data/remoteConfig.sav"}) {
        using enum std::filesystem::perms;
        // Compared for equality, so any right for the group or for others fails too.
        EXPECT_EQ(std::filesystem::status(folder_ / secrets).permissions(), owner_read | owner_write)
            << secrets;
    }

    // The local record is gone, so level, gems and items can only come from the cloud. That works
    // only if the same user signs in again, hence the check of the id.
    RemoveLocalPlayer();
    StartOnline();
    EXPECT_TRUE(game_->Logged("loading server player info"));
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerId(), id);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerItems(GameModeConstants::MAIN_GAME).size(), items);
}

TEST_F(EmulatedGameTest, AnOlderDocumentOnlyWinsByForceUpdateAndOnlyOnce) {
    PlayPastTheDocument();
    StartOnline();
    EXPECT_EQ(Gems(), gemsInDocument_ + 30);

    Order(R"({"ForceUpdate": {"booleanValue": true}})");
    StartOnline();
    EXPECT_EQ(Gems(), gemsInDocument_);
    EXPECT_EQ(Level(), 2);

    // The save must reach the server, because it replaces the whole document and so removes
    // ForceUpdate. If the order were still there, the next start would take the document again and
    // undo the gem added below.
    AwaitSave();
    AddGems(1);
    PlayerManager::Instance()->SaveLocalFile();
    // Started without quitting first, so the added gem is in the local file alone.
    StartOnline();
    EXPECT_EQ(Gems(), gemsInDocument_ + 1) << "after a crash";
}

TEST_F(EmulatedGameTest, ForceResetStartsThePlayerAgainOnce) {
    PlayPastTheDocument();
    Order(R"({"ForceReset": {"booleanValue": true}})");
    StartOnline();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Gems(), 0);

    // The gem is added after the reset and uploaded on quitting. If it comes back without the
    // local save, the order was carried out once and not again.
    AddGems(1);
    game_->Quit();
    RemoveLocalPlayer();
    StartOnline();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Gems(), 1);
}

TEST_F(EmulatedGameTest, OrdersReachARunningGameAndReplaceAllOfIt) {
    PlayPastTheDocument();
    Order(R"({"ForceUpdate": {"booleanValue": true}, "PlayerId": {"stringValue": ""}})");
    // The time allowed covers a whole polling period, and the game is not restarted meanwhile.
    ASSERT_TRUE(game_->WaitUntil([this] { return Gems() == gemsInDocument_; }, 75)) << "by polling";
    Drive::WaitForFloor(*game_);
    EXPECT_EQ(Level(), 2);
    // The label is read as well, since the new record has to reach the screen and not just the
    // player's data.
    Play(fmt::format("expect-text Balances/Gems/Label {}", gemsInDocument_));

    // A save that was still on its way could replace the document and take the next order with it.
    AwaitSave();
    Order(R"({"ForceReset": {"booleanValue": true}})");
    game_->Refocus();
    // The wait is far shorter than the one for polling above, so it has to be the refocus that
    // brings the order in.
    ASSERT_TRUE(game_->WaitUntil([] { return Gems() == 0; }, 15)) << "on the return of focus";
    Drive::WaitForFloor(*game_);
    game_->Quit();
    // Started without the emulators' settings, so the reset must also have reached the local save.
    Start({});
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Gems(), 0);
}

}  // namespace
