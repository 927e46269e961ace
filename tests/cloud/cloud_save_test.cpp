// The rules of sign-in and of the cloud save, with a cloud whose answers the test gives.
#include "engine/core/fields.h"
#include "platform/storage/storage.h"
#include "sdk/foundation/authentication/authentication_manager.h"
#include "sdk/foundation/backend/backend_manager.h"
#include "sdk/foundation/cloud_save/firestore_player_model.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "tests/support/fake_cloud.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using namespace testing;
using GameModeConstants::MAIN_GAME;
using Platform::CloudResult;

namespace {

// The time that the fake cloud gives as its own. A LastSave above it lies in the future.
constexpr std::int64_t ServerTime = 3000;
const CloudResult Failed = CloudResult::Failure("Unavailable", "down");

// Start-up asks the cloud for a sign-in, then the server's time, then the document. A test answers
// each step itself, and gets a timeout or an offline session by leaving one unanswered.
class CloudSaveTest : public SdkTest {
protected:
    CloudSaveTest() { NewDevice(); }

    // Also called in mid-test. Empty files and a new cloud drop all that went before, while the
    // cloud again remembers the user u1.
    void NewDevice() {
        Restart();
        Files = std::make_shared<Platform::MemoryFileSystem>();
        cloud_ = std::make_shared<FakeCloud>();
        cloud_->User = {"u1"};
    }

    /// As far as the cloud's answers allow.
    void Begin(bool allowOfflineLoad = true) {
        Platform::Cloud::Install(cloud_);
        CreateSdk("{}");
        // Set before Frames lets start-up go on.
        Configuration().BackendConfiguration.AllowOfflineLoad = allowOfflineLoad;
        Frames();
    }

    /// Up to the reading of the document, with a local record that holds one gem.
    void BeginOnline(std::int64_t lastSave = 2000, bool allowOfflineLoad = true) {
        Begin(allowOfflineLoad);
        cloud_->AnswerCall({}, ServerTime);
        // Put in place after the server's time is known and before the document is, so that the
        // two are compared when AnswerGet is called.
        Player().Player = Record(lastSave, 1);
    }

    // The gems mark where a record came from: 1 is the local one, 2 the document, 0 a fresh
    // player.
    static PlayerModel Record(std::int64_t lastSave, int gems) {
        PlayerModel record = PlayerModel::Fresh("u1", lastSave);
        record.PlayerInfoModels[MAIN_GAME].Currencies["hard"] = gems;
        return record;
    }

    /// It holds two gems.
    static Json Document(std::int64_t lastSave, const char* order = nullptr) {
        Json document = FirestoreHelper::ToFirestore(Record(lastSave, 2));
        if (order != nullptr) document.Set(order, true);
        return document;
    }

    static bool Started() { return DependencyManager::Instance()->ThingsToLoad.empty(); }
    static int Gems() { return Player().GetCurrencyBalance("hard", MAIN_GAME); }
    static std::vector<std::string> KeptAside() { return Platform::Storage::ListFiles("Savefiles"); }

    void Save(bool withTimeout = false) {
        Player().SavePlayerData(withTimeout, [this](bool saved) { answers_.push_back(saved); });
    }

    std::shared_ptr<FakeCloud> cloud_;
    std::vector<bool> answers_;
};

TEST_F(CloudSaveTest, WhichCopyWins) {
    struct Case {
        const char* Name;
        std::int64_t Local;
        std::optional<Json> Document;
        int Gems;
        bool AllowOfflineLoad = true;
    };
    // A tie leaves the local record. A local time of 3000 + 3600 = 6600 is not believed and loses
    // even to a document from 1000, while 3030 is still accepted. Without offline loading the
    // document wins at any age, and a missing one means a fresh player.
    const Case cases[] = {
        {"newer document", 1000, Document(2000), 2},
        {"older document", 2000, Document(1000), 1},
        {"the same age", 2000, Document(2000), 1},
        {"no document", 2000, std::nullopt, 1},
        {"a record from the future", ServerTime + 3600, Document(1000), 2},
        {"a clock that is a little fast", ServerTime + 30, Document(1000), 1},
        {"ForceUpdate", 2000, Document(1000, "ForceUpdate"), 2},
        {"ForceReset", 2000, Document(2500, "ForceReset"), 0},
        {"ForceReset of a broken document", 2000, Json::Parse(R"({"ForceReset": true, "LastSave": []})"), 0},
        {"no player in it", 1000, Json::Parse(R"({"LastSave": 2000, "ForceUpdate": true})"), 1},
        {"unreadable", 1000,
         Json::Parse(R"({"LastSave": 2000, "PlayerInfoModels": {"MainGame": {"Items": 1}}})"), 1},
        {"always online", 2000, Document(1000), 2, false},
        {"always online, no document", 2000, std::nullopt, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        NewDevice();
        BeginOnline(test.Local, test.AllowOfflineLoad);
        cloud_->AnswerGet({}, {"u1", test.Document});
        EXPECT_TRUE(Started());
        EXPECT_EQ(Gems(), test.Gems);
        EXPECT_EQ(Player().GetPlayerId(), "u1");
        // A local record that loses is kept as a file, so each case that does not end with 1 gem
        // leaves exactly one.
        EXPECT_EQ(KeptAside().size(), test.Gems == 1 ? 0U : 1U);
    }
}

TEST_F(CloudSaveTest, AReplacedRecordCanBeLoadedAgain) {
    BeginOnline(1000);
    cloud_->AnswerGet({}, {"u1", Document(2000)});
    // The name is made of the record's origin and its LastSave.
    Player().LoadProgressFile("replaced_local_1000");
    RestartSdk();
    EXPECT_EQ(Gems(), 1);
}

TEST_F(CloudSaveTest, AnotherPlaythroughInTheCloudIsKeptBeforeItIsOverwritten) {
    BeginOnline(2000);
    // The only difference from the "older document" case, where nothing is kept aside. The local
    // record still wins, 2000 against 1000.
    Player().Player.PlayerInfoModels[MAIN_GAME].Timers["FirstLogin"] = 1900;
    cloud_->AnswerGet({}, {"u1", Document(1000)});
    EXPECT_EQ(Gems(), 1);
    EXPECT_THAT(KeptAside(), ElementsAre("replaced_cloud_1000.json"));
}

TEST_F(CloudSaveTest, TheDevicesOwnClockProvesNothingAgainstTheRecord) {
    Begin();
    // The server's time was never answered here, so even a date this far ahead does not cost the
    // record its place. With a known time, 3600 ahead is enough to lose.
    Player().Player = Record(std::int64_t{1} << 40, 1);
    cloud_->AnswerGet({}, {"u1", Document(1000)});
    EXPECT_EQ(Gems(), 1);
    Save();
    EXPECT_THAT(cloud_->Writes, IsEmpty()) << "the session is offline";
}

TEST_F(CloudSaveTest, ADocumentThatWasNotReadInTimeIsNeitherUsedNorOverwritten) {
    BeginOnline(1000);
    // The two waits put the timeout between 5.9 and 6.1 seconds.
    Wait(5.9);
    EXPECT_FALSE(Started());
    Wait(0.2);
    EXPECT_TRUE(Started());
    cloud_->AnswerGet({}, {"u1", Document(2000)});
    Save();
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(cloud_->ReportChange);
    EXPECT_THAT(cloud_->Writes, IsEmpty());
    // The save is answered with true although nothing went to the cloud.
    EXPECT_THAT(answers_, ElementsAre(true));
}

TEST_F(CloudSaveTest, ASaveIsSentUntilItSucceedsAndThenOnlyAfterAChange) {
    BeginOnline();
    cloud_->AnswerGet({}, {"u1"});
    Save();
    // Save 1 fails and is answered false. Save 2 waits 7 seconds before its write succeeds, and
    // save 3 still writes again. Only save 4 finds nothing to send, so four answers go with three
    // writes.
    cloud_->Writes.at(0).Answer(Failed);
    Save(/*withTimeout=*/true);
    Wait(7);
    cloud_->Writes.at(1).Answer({});
    Save();
    cloud_->Writes.at(2).Answer({});
    Save();
    EXPECT_THAT(answers_, ElementsAre(false, true, true, true));
    EXPECT_EQ(cloud_->Writes.size(), 3U);

    Player().ChangeCurrency("hard", 4, MAIN_GAME);
    Save();
    EXPECT_EQ(cloud_->Writes.at(3).Document["PlayerInfoModels"][MAIN_GAME]["Currencies"]["hard"], Json(5));
    Player().DeletePlayerData({});
    Save();
    // A deletion is recorded as a write of null. Had the save after it been sent, the last write
    // would hold a record.
    EXPECT_TRUE(cloud_->Writes.back().Document.IsNull()) << "no save follows a deletion";
}

TEST_F(CloudSaveTest, TheEchoOfOurOwnSaveUndoesNothing) {
    BeginOnline(2000, /*allowOfflineLoad=*/false);
    cloud_->AnswerGet({}, {"u1", Document(1000)});
    Save();
    Wait(2);
    Player().ChangeCurrency("hard", 10, MAIN_GAME);
    // The document's 2 gems and 10 more make 12. Our own save, a missing document and a cached one
    // must all leave that alone; only the last report, from the server itself, is taken.
    cloud_->ReportChange({"u1", cloud_->Writes.at(0).Document});
    cloud_->ReportChange({"u1"});
    cloud_->ReportChange({"u1", Document(9000), /*FromCache=*/true});
    EXPECT_EQ(Gems(), 12);
    cloud_->ReportChange({"u1", Document(9000)});
    EXPECT_EQ(Gems(), 2);
}

TEST_F(CloudSaveTest, AFailedSignInGoesOnWithTheRememberedUserOrWithNone) {
    cloud_->SignInResult = Failed;
    Begin();
    EXPECT_EQ(Player().GetPlayerId(), "u1");

    NewDevice();
    cloud_->SignInResult = Failed;
    cloud_->User.reset();
    Begin();
    EXPECT_TRUE(Started());
    // No callback was stored, so without a user no document was even asked for.
    EXPECT_FALSE(cloud_->AnswerGet);
}

TEST_F(CloudSaveTest, ASignInAfterItsTimeoutChangesNothing) {
    // With no result set, the sign-in stays open until the test calls AnswerSignIn.
    cloud_->SignInResult.reset();
    Begin();
    Wait(6.1);
    EXPECT_TRUE(Started());
    cloud_->AnswerSignIn({});
    EXPECT_EQ(Player().GetPlayerId(), "");
}

TEST_F(CloudSaveTest, AFailedSocialSignInGivesTheAnonymousOneItsWholeTime) {
    std::vector<std::string> failures;
    BackendManager::OnBackendConnectionFailed.Subscribe(
        this, [&](const std::string& origin) { failures.push_back(origin); });
    cloud_->SignInResult.reset();
    Make<SocialManager>().FinishAuthenticate(true);
    Begin(/*allowOfflineLoad=*/false);
    Wait(4);
    // The member is cleared before the call, because the failure starts the anonymous sign-in,
    // which stores its own callback there. Clearing it afterwards would lose that one.
    std::exchange(cloud_->AnswerSignIn, nullptr)(Failed);
    // 4 + 5 = 9 seconds exceed the six of one sign-in, but just 5 of them belong to the anonymous
    // one, so nothing has failed yet.
    Wait(5);
    EXPECT_THAT(failures, IsEmpty());
    cloud_->AnswerSignIn(Failed);
    Wait(2);
    EXPECT_THAT(failures, ElementsAre("Authentication"));
    EXPECT_FALSE(AuthenticationManager::Instance()->IsLoaded);
}

}  // namespace
