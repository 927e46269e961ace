/*
 * Follows a limited-time event from its opening to the clean-up of its player data. Events come
 * from the fixture's Winter, with windows relative to the current time, and have to be set before
 * Start. Entering event mode switches the configuration keys and the player's game mode; the end
 * of the window switches the mode back and leaves a reward to collect.
 */
#include "economy_test.h"
#include "sdk/economy/levels/level_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace {

using EventsTest = EconomyTest;

LimitedTimeEventsManager& Events() {
    return *LimitedTimeEventsManager::Instance();
}

// Event 6 is over, while 7 and 8 are both open, so the order of the list decides for 7. The time
// until the next start is negative because that start is a day in the past. Entering twice must
// still track one "EventStarted".
TEST_F(EventsTest, KeysAreMappedOnlyInsideTheFirstOpenEvent) {
    SetEvents({Winter(-3 * Day, -Day, 6), Winter(-Day, Day, 7), Winter(-Day, Day, 8)});
    Start();
    EXPECT_EQ(Events().ActiveEvent()->Id(), "7_winter");
    EXPECT_EQ(Events().GetTimeUntilActiveEventEnds(), Day);
    EXPECT_EQ(Events().GetTimeUntilNextEventStarts(), -Day);
    EXPECT_EQ(Events().GetConfigurationMapping("items", true), "items");

    for (int entry = 0; entry < 2; ++entry) GameModeManager::ChangeToLimitedTimeEvent("");
    EXPECT_EQ(Events().GetConfigurationMapping("items", true), "items_winter");
    EXPECT_EQ(Events().GetConfigurationMapping("shop", true), "shop");
    // The event has no entry for "shop". With true the key comes back unchanged; with false a name
    // is formed from the key and the event's name.
    EXPECT_EQ(Events().GetConfigurationMapping("shop", false), "shop_winter");
    EXPECT_THAT(Tracked("EventStarted"), testing::ElementsAre(R"({"eventId":"7_winter"})"));
}

TEST_F(EventsTest, WithoutEventsTheEventModeIsLeftAtOnce) {
    Start();
    EXPECT_FALSE(Events().AreEventsLocked());
    EXPECT_EQ(Events().GetTimeUntilNextEventStarts(), -1);
    GameModeManager::ChangeToLimitedTimeEvent("");
    EXPECT_EQ(Mode(), GameModeConstants::MAIN_GAME);
}

TEST_F(EventsTest, ThePlayerIsSentBackWhenTheEventEndsAndItsRewardWaits) {
    SetEvents({Winter(-Day, 12)});
    Start();
    GameModeManager::ChangeToLimitedTimeEvent("idle_core");
    AwaitScene();
    LevelManager::Instance()->ClaimLevel();
    // The window is 12 seconds long: after 11 the event is still on, and after 6 more it is over.
    Wait(11);
    EXPECT_EQ(Mode(), GameModeConstants::LIMITED_TIME_EVENT);
    EXPECT_TRUE(Events().GetEventsNotCollected().empty());

    Wait(6);
    EXPECT_EQ(Mode(), GameModeConstants::MAIN_GAME);
    // This is the main game's own starting balance, untouched by what happened in the event.
    EXPECT_EQ(Points(), 1000);
    EXPECT_EQ(Events().GetEventsNotCollected().size(), 1);
    Player().SetFlagForSpecificEvent("RewardCollected", true, "7_winter");
    EXPECT_TRUE(Events().GetEventsNotCollected().empty());
}

// With event 10 configured, the restart removes the data of event 7 and keeps that of 8. The
// partition numbered -1 stays although its number is the lowest, so the clean-up must not go by
// size alone.
TEST_F(EventsTest, OnlyTheLatestEventsKeepTheirPlayerData) {
    SetEvents({Winter(Day, 2 * Day, 10)});
    Start();
    PlayerPartitions& partitions = Player().GetAllPlayerInfoModels();
    for (const int number : {-1, 7, 8}) partitions[std::to_string(number)].Counters["EventNumber"] = number;

    Reopen(0);
    EXPECT_THAT(Player().GetAllPlayerInfoModels(),
                testing::ElementsAre(testing::Key("-1"), testing::Key("8"), testing::Key("MainGame")));
}

}  // namespace
