/*
 * Checks what is written to the player's record and that a game read back from it goes on where it
 * should. The tests reopen the game, switch between the main game and an event, or put a prepared
 * record in place and open the scene again. The balance afterwards shows whether time away was
 * paid once and to the right game.
 */
#include "economy_test.h"
#include "sdk/economy/items/items_manager.h"

namespace {

using SavingTest = EconomyTest;

TEST_F(SavingTest, TheRecordLeavesOutDefaults) {
    SetBalance("game", R"({"StartingBalance": 250})");
    Start();
    EXPECT_EQ(StoredRecord(), "");

    // Everything but the resources goes back to its defaults, so the next save shows which parts
    // are written even when they are empty.
    Idle().GetUser() = {.Resources = Idle().GetUser().Resources};
    Idle().PersistUser(false);
    EXPECT_EQ(StoredRecord(), R"({"Generators":{},"Resources":{"points":250.0},"SavedStats":{}})");
    Entry("Mill").Amount = 2;
    Idle().PersistUser(false);
    EXPECT_THAT(StoredRecord(), testing::HasSubstr(R"("Mill":{"Amount":2,"GenerationState":1})"));
    Idle().UpdateSavedStat("level", 1, false);
    Idle().PersistUser(false);
    EXPECT_THAT(
        StoredRecord(),
        testing::HasSubstr(R"("level":{"Game":1.0,"Life":1.0,"LifeMax":1.0,"All":1.0,"AllMax":1.0})"));
}

TEST_F(SavingTest, AnUnreadableRecordIsKeptAside) {
    Start();
    // The text breaks off in the middle of a key, so it cannot be parsed. The game then starts
    // with its usual balance, and the text is kept unchanged under a second key that survives a
    // reopening.
    const std::string damaged = R"({"Generators":{"Mill":{"Amou)";
    Player().SetPlayerData(IdleUserManager::RecordKey, {damaged, false}, Mode());
    Open("idle_core");
    ExpectError("while deserializing Json");
    EXPECT_EQ(Points(), 1000);

    Reopen(0);
    EXPECT_EQ(Player().GetFromPlayerData(IdleUserManager::UnreadableRecordKey, Mode()), damaged);
}

TEST_F(SavingTest, NullEntriesInARecordAreDropped) {
    Start();
    // The valid 7 points have to survive next to the null entries.
    const std::string record =
        R"({"Generators":{"Mill":null},"Resources":{"points":7},"SavedStats":{"level":null}})";
    Player().SetPlayerData(IdleUserManager::RecordKey, {record, false}, Mode());
    Open("idle_core");
    Idle().SoftResetStats();
    EXPECT_EQ(Points(), 7);
    EXPECT_EQ(Entry("Mill").Amount, 0);
}

TEST_F(SavingTest, ADayLaterTheGameIsWhereItWouldHaveBeen) {
    UseDisk();
    Start();
    ASSERT_TRUE(Generators().PurchaseGenerator("Mill", 1, false));
    ASSERT_TRUE(Generators().PurchaseGenerator("Mill", 2, false));
    ASSERT_TRUE(Generators().PurchaseGenerator("Oven", 1, false));
    Wait(4.5);
    // Three mills of the first rank make (5 + 3 + 3) x 2 every two seconds; the oven waits to be started.
    EXPECT_EQ(Points(), 1000 - 700 - 200 + 2 * 22);

    Reopen(Day);
    EXPECT_EQ(Entry("Mill").Amount, 3);
    EXPECT_EQ(Entry("Oven").Amount, 1);
    EXPECT_EQ(offlineSeconds, Day);
    // Half a day's seconds times 22 are 43200 x 22 = 950400, on top of the 144 from before. The
    // half second left over from the 4.5 s is too short to add a cycle.
    EXPECT_EQ(Points(), 144 + Day / 2 * 22);

    Reopen(0);
    EXPECT_EQ(Points(), 144 + Day / 2 * 22) << "the day is not paid twice";
}

TEST_F(SavingTest, AnEventIsAGameOfItsOwnAndBothGoOnWhileTheOtherIsPlayed) {
    UseDisk();
    SetEvents({Winter(-Day, 3 * Day)});
    Start();
    ASSERT_TRUE(Generators().PurchaseGenerator("Mill", 1, false));

    GameModeManager::ChangeToLimitedTimeEvent("idle_core");
    AwaitScene();
    EXPECT_EQ(Points(), 50);
    EXPECT_EQ(Generators().GetGeneratorByName("Mill"), nullptr);
    EXPECT_EQ(ItemsManager::Instance()->Items.at(0)->ItemName, "snowflake");
    ASSERT_TRUE(Generators().PurchaseGenerator("Sledge", 1, false));

    Reopen(Day);
    EXPECT_EQ(Mode(), GameModeConstants::MAIN_GAME);
    // The day is paid in both games, each at its own rate: 216000 for the mill and, once the event
    // is opened, 8640 for the sledge.
    const double mainPoints = 900 + Day / 2.0 * 5;
    EXPECT_EQ(Points(), mainPoints);

    GameModeManager::ChangeToLimitedTimeEvent("idle_core");
    AwaitScene();
    EXPECT_EQ(Entry("Sledge").Amount, 1);
    EXPECT_EQ(Points(), 30 + Day / 10);

    Player().AddTimeTravel(1000);
    GameModeManager::ChangeToMainGame("idle_core");
    AwaitScene();
    EXPECT_EQ(Entry("Mill").Amount, 1);
    EXPECT_EQ(Points(), mainPoints + 1000.0 / 2 * 5);
}

TEST_F(SavingTest, ASaveBetweenAChangeOfModeAndItsSceneMixesNothingUp) {
    SetEvents({Winter(-Day, Day)});
    Start();

    GameModeManager::ChangeToLimitedTimeEvent("idle_core");
    // The mode is already that of the event while its scene is still to come. A save at this
    // moment must not put the main game's 1000 points into the event, which starts with 50.
    Player().SaveLocalFile();
    AwaitScene();
    EXPECT_EQ(Points(), 50);

    GameModeManager::ChangeToMainGame("idle_core");
    Reopen(0);
    EXPECT_EQ(Points(), 1000);
}

}  // namespace
