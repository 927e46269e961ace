/*
 * Exercises the player record from change to disk and back: currencies, counters, items,
 * modifiers, timed and failed saves, damaged files, progress files and time travel. The fixture
 * runs the SDK on an in-memory disk that outlives restarts, so a test can change the player,
 * restart and see what survived. Live values are read through Player(), stored ones by opening the
 * save file again, and comparing the two shows whether a save really took place.
 */
#include "engine/ui/text.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/economy/modifiers/generator_modifiers_model.h"
#include "sdk/foundation/helpers/json_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/time_travel.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using namespace GameModeConstants;

namespace {

// The event's two dates enclose the present, 2020 before now and 2090 after it, so it is active
// for any clock between them. Only card and boost stack; hat does not.
constexpr std::string_view Balance = R"({
  "items": [{"ItemName": "card", "IsStackable": true}, {"ItemName": "hat"},
            {"$type": "GameplayModifierItemModel", "ItemName": "boost", "IsStackable": true,
             "Modifiers": [{"$type": "SpecificGeneratorCostMultiplier", "Multiplier": 2}]}],
  "events": {"Events": [{"Number": 3, "Name": "halloween", "Prerequisites": [
    {"$type": "TimePrereq", "Comparison": "lt", "Date": "2020-01-01"},
    {"$type": "TimePrereq", "Comparison": "gt", "Date": "2090-01-01"}]}]}})";

class FailingFiles : public Platform::MemoryFileSystem {
public:
    // While set, each write throws before touching the stored bytes, so earlier content stays
    // readable.
    bool Full = false;

    void Write(const std::string& name, std::string_view bytes) override {
        if (Full) throw Platform::FileError("the disk is full");
        MemoryFileSystem::Write(name, bytes);
    }
};

class PlayerTest : public SdkTest {
protected:
    PlayerTest() {
        // Must come before StartSdk, so that the player is loaded from this disk and the tests can
        // fail or corrupt it. Disk is already built here, since member initializers run before the
        // constructor body.
        Files = Disk;
        StartSdk(Balance);
    }

    static int Gems() { return Player().GetCurrencyBalance("hard", MAIN_GAME); }
    static void AddGems(int amount) { Player().ChangeCurrency("hard", amount, MAIN_GAME); }
    // Reads the saved text, not the live player, so unsaved changes do not show. Unreadable text
    // falls back on empty partitions.
    static int StoredGems() {
        const std::string text = Platform::SaveFile::Open("player").LoadText("PlayerInfoModels");
        return JsonHelper::DesarializeObject<PlayerPartitions>(text)
            .value_or(PlayerPartitions())[MAIN_GAME]
            .Currencies["hard"];
    }
    static PlayerItems Item(const std::string& id, const std::string& name, int amount) {
        return {std::make_shared<PlayerItemModel>(PlayerItemModel{id, name, "", "", amount})};
    }

    std::shared_ptr<FailingFiles> Disk = std::make_shared<FailingFiles>();
};

// The event partition is null until its manager has loaded. After that, hard currency added in the
// event shows up in the main game, while berries stay separate and may go below zero.
TEST_F(PlayerTest, AnEventHasItsOwnPartitionButSharesTheHardCurrency) {
    EXPECT_EQ(Player().GetPlayerInfoModel(LIMITED_TIME_EVENT), nullptr);
    EXPECT_EQ(Player().GetPlayerInfoModel(NONE), nullptr);
    Load<LimitedTimeEventsManager>();
    Player().ChangeCurrency("hard", 50, LIMITED_TIME_EVENT);
    Player().ChangeCurrency("berries", -5, LIMITED_TIME_EVENT);
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(Player().GetCurrencyBalance("berries", MAIN_GAME), 0);
    EXPECT_EQ(Analytics().Properties["berries"], "-5");
    EXPECT_EQ(Player().GetCounterForSpecificEvent("EventNumber", "3_halloween"), 3);
}

TEST_F(PlayerTest, SumsWrapAndOnlyRealWritesStamp) {
    // The first write replaces and the second adds 2. Only 40 counts as a number here; -40 and 4x
    // are taken as 0, giving 2.
    for (const auto& [stored, sum] : {std::pair{"40", "42"}, {"-40", "2"}, {"4x", "2"}}) {
        Player().SetPlayerData("n", {stored, false}, MAIN_GAME);
        Player().SetPlayerData("n", {2, true}, MAIN_GAME);
        EXPECT_EQ(Player().GetFromPlayerData("n", MAIN_GAME), sum);
    }
    Player().SetCounter("c", INT32_MAX, MAIN_GAME, true);
    Player().SetCounter("c", 1, MAIN_GAME, true);
    EXPECT_EQ(Player().GetCounter("c", MAIN_GAME), INT32_MIN);

    // The next three calls have nothing valid to change and must leave the stamp alone. Setting a
    // new flag to false does count as a write, and stamps the time 2 seconds later.
    const std::int64_t stamp = Player().Player.LastSave;
    Wait(2);
    Player().DeleteFlag("IsSpender", MAIN_GAME);
    Player().SetCounterForSpecificEvent("c", 1, "9_unknown", true);
    Player().ChangeCurrency("berries", 1, NONE);
    EXPECT_EQ(Player().Player.LastSave, stamp);
    Player().SetFlag("f", false, MAIN_GAME);
    EXPECT_EQ(Player().Player.LastSave, stamp + 2);
}

TEST_F(PlayerTest, ItemsStackByNameAndAreConsumedById) {
    Load<ItemsManager>();
    for (const char* id : {"1", "2"}) {
        for (const std::string name : {"card", "hat", "unknown"})
            Player().AddItems(Item(name + id, name, 2), MAIN_GAME);
    }
    // Six additions leave three entries: both cards merge into card1 with 2 + 2 = 4, the two hats
    // stay apart, and the unknown name is refused.
    EXPECT_EQ(Player().GetPlayerItems(MAIN_GAME).size(), 3U);
    EXPECT_EQ(Player().GetPlayerItemById("card1", MAIN_GAME)->AmountRemaining, 4);
    // The id alone finds the item, so the name may be empty. Asking for 3 when fewer remain
    // removes hat1 and does not spill over to hat2.
    Player().ConsumeItems(Item("hat1", "", 3), MAIN_GAME);
    EXPECT_EQ(Player().GetItemBalance("hat", MAIN_GAME), 1);
    Player().ConsumeItems(Player().GetPlayerItems(MAIN_GAME), MAIN_GAME);
    EXPECT_TRUE(Player().GetPlayerItems(MAIN_GAME).empty());
}

TEST_F(PlayerTest, AChangeOfModeSavesAndSwapsTheModifiersOfItems) {
    Make<GeneratorModifiersModel>();
    const auto& applied = Make<GameplayModifiersManager>().AppliedModifiers();
    Load<LimitedTimeEventsManager>();
    Load<ItemsManager>();
    // Two boosts with one modifier each give the two applied modifiers expected below.
    Player().AddItem({"1", "boost", "GameplayModifierItemModel", "", 2}, MAIN_GAME);
    Player().LoadPlayerItemsModifiers();
    EXPECT_EQ(applied.size(), 2U);

    AddGems(5);
    GameModeManager::ChangeGameMode("");
    EXPECT_EQ(StoredGems(), 5);
    EXPECT_TRUE(applied.empty());
    // These 5 gems are never saved, so the reload drops them and the balance is 5, not 10. The
    // reload also puts the modifiers back without reporting a second change of mode.
    AddGems(5);
    GameModeManager::HotReload("");
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(applied.size(), 2U);
    EXPECT_EQ(Analytics().Named("GameModeChanged").size(), 1U);
}

TEST_F(PlayerTest, TheRecordReadsBackExactlyAndStartsAreCounted) {
    Load<ItemsManager>();
    // The values are picked to break a careless writer: an amount of 0, false, the fraction 0.1,
    // quotes with a line break and a non-ASCII letter, and the smallest 64-bit integer.
    Player().AddItems(Item("1", "hat", 0), MAIN_GAME);
    Player().UpdateItemCustomData("1", {{"worn", false}, {"size", 0.1}}, MAIN_GAME);
    Player().SetPlayerData("text", {"\"ü\"\n", false}, MAIN_GAME);
    Player().SetTimer("t", INT64_MIN, MAIN_GAME, false);
    Player().SetPlayerId("someone");
    Json expected = ToJson(Player().Player.PlayerInfoModels[MAIN_GAME]);

    // The restart itself changes the counters, so they are replaced in the expected record. After
    // 23 hours it is still the first active day; 2 hours later, at 25, the second begins.
    RestartSdk(23 * 3600);
    expected.Set("Counters", Json::Parse(R"({"SessionsAmount": 2, "DaysActive": 1})"));
    EXPECT_EQ(ToJson(Player().Player.PlayerInfoModels[MAIN_GAME]).Dump(), expected.Dump());
    EXPECT_EQ(Player().GetPlayerId(), "someone");

    RestartSdk(2 * 3600);
    EXPECT_EQ(Player().GetCounter("DaysActive", MAIN_GAME), 2);
    EXPECT_EQ(Analytics().Properties["DaysRetained"], "1");
    EXPECT_EQ(Analytics().Properties["LastActiveDate"], "01/16/2027");
}

TEST_F(PlayerTest, TheTimerCountsFromTheLastSaveAndRunsTheHook) {
    const float period = Configuration().BackendConfiguration.SecondsBetweenPlayerDataLocalSaves;
    // The hook adds a gem per save, so the stored gems count the saves. The pause saves and
    // restarts the period. With a period of 60, 59 seconds then bring no save, and 59 + 62 = 121
    // bring two more, 3 in all.
    Player().SetSaveMethod([] { AddGems(1); });
    Wait(period - 1);
    Game().Pause();
    Game().Resume(1);
    Wait(period - 1);
    EXPECT_EQ(StoredGems(), 1);
    Wait(period + 2);
    EXPECT_EQ(StoredGems(), 3);
}

TEST_F(PlayerTest, AFailedSaveSaysSoAndTheNextTriesAgain) {
    AddGems(5);
    Disk->Full = true;
    // Starts empty, so a callback that never ran cannot pass for a reported false.
    std::optional<bool> result;
    Player().SavePlayerDataAsync(false, [&](bool saved) { result = saved; });
    Frames();
    EXPECT_EQ(result, false);
    EXPECT_FALSE(Player().SaveLocalFile());
    ExpectError("Failed to save data to storage: ");
    Disk->Full = false;
    EXPECT_TRUE(Player().SaveLocalFile());
    EXPECT_EQ(StoredGems(), 5);
}

TEST_F(PlayerTest, AFailedTimedSaveIsReportedOnALaterFrameAndTheNextOneWrites) {
    const float period = Configuration().BackendConfiguration.SecondsBetweenPlayerDataLocalSaves;
    AddGems(5);
    Disk->Full = true;
    Wait(period + 1);
    // The write has to finish before the frame runs, since its failure is reported on a frame and
    // not by the write itself.
    Platform::SaveFile::FinishWrites();
    Frames();
    ExpectError("Failed to save data to storage: the disk is full");
    Disk->Full = false;
    Wait(period);
    EXPECT_EQ(StoredGems(), 5);
}

TEST_F(PlayerTest, ADamagedFileFallsBackOnThePreviousCopy) {
    AddGems(5);
    Player().SaveLocalFile();
    AddGems(1);
    Restart();
    // Written between shutdown and start: a running player could overwrite it with its next save.
    // The bad bytes are kept under another name while the earlier copy with 5 gems loads.
    Disk->Write("player.sav", "rubbish");
    StartSdk(Balance);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Disk->Read("player.sav.damaged-1"), "rubbish");
}

TEST_F(PlayerTest, ADeletedPlayerStartsAfresh) {
    AddGems(5);
    Player().SaveLocalFile();
    Player().DeletePlayerData({});
    // The restart must not write the deleted player back, hence no gems and a first session.
    RestartSdk();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Player().GetCounter("SessionsAmount", MAIN_GAME), 1);
}

TEST_F(PlayerTest, AProgressFileReplacesThePlayerOnceAndShutsOutTheServer) {
    AddGems(5);
    Player().GenerateProgressFile("a");
    AddGems(100);
    // Takes effect at the next start, which is why quitting is requested. The 100 gems added after
    // the export are lost, the server's fresh model is refused, and a second restart keeps the 6
    // gems instead of applying the file again.
    Player().LoadProgressFile("a");
    EXPECT_TRUE(Platform::Device::QuitRequested());
    RestartSdk();
    Player().SetPlayerModel(PlayerModel::Fresh(), true);
    EXPECT_EQ(Gems(), 5);
    AddGems(1);
    RestartSdk();
    EXPECT_EQ(Gems(), 6);
}

TEST_F(PlayerTest, ABadProgressFileDoesNotCountAsLoaded) {
    Disk->Write("Savefiles/torn.json", "{\"Pla");
    // A valid record outside the folder, so that ../outside can fail only because of its name and
    // not because nothing is there.
    Disk->Write("outside.json", JsonHelper::SerializeObject(PlayerModel::Fresh()));
    for (const auto& [name, error] : {std::pair{"missing", "Cannot find file!"},
                                      {"torn", "while deserializing"},
                                      {"../outside", "cannot be the name"}}) {
        AddGems(5);
        Player().LoadProgressFile(name);
        RestartSdk();
        ExpectError(error);
        EXPECT_EQ(Gems(), 5) << name;
        // With no progress file loaded, the server's model is accepted. It also brings the gems
        // back to 0 for the next round.
        Player().SetPlayerModel(PlayerModel::Fresh(), true);
        EXPECT_EQ(Gems(), 0) << name;
    }
}

TEST_F(PlayerTest, TheTimeTravelControlsMoveTheClockAndShowHowFar) {
    GameObject& controls = Build(R"({"Name": "Travel", "Rect": {}, "Components": {
      "Text": {}, "TimeTravelLabel": {}, "TimeTravelButton": {"Duration": 90}}})");
    const Text& label = *controls.Get<Text>();
    EXPECT_EQ(label.GetText(), "0s");
    const std::int64_t before = TimeHelper::GetTimeInServer();
    // Two presses of 90 seconds make 180, shown as 3m 0s. No frame runs before the label is read,
    // so it has to follow the change at once.
    controls.Get<TimeTravelButton>()->ApplyTimeTravel();
    controls.Get<TimeTravelButton>()->ApplyTimeTravel();
    EXPECT_EQ(label.GetText(), "3m 0s");
    EXPECT_EQ(TimeHelper::GetTimeInServer() - before, 180);
}

}  // namespace
