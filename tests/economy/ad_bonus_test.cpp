/*
 * Plays rewarded videos against a simulated clock and checks how long the resulting double output
 * lasts. Each watched video adds a stack worth 100 seconds, and the "AdsStarted" timer marks where
 * the current period began. Time moves in three ways: Game().Run plays frames, AddTimeTravel jumps
 * within a run, and Reopen restarts the SDK later or earlier. The offline tests read
 * offlineReport, which the fixture refills at each return.
 */
#include "economy_test.h"
#include "sdk/economy/ads/ad_bonus_manager.h"

namespace {

using testing::ElementsAre;

AdBonusManager& Bonus() {
    return *AdBonusManager::Instance();
}

class AdBonusTest : public EconomyTest {
protected:
    static void Watch(int videos) {
        for (int video = 0; video < videos; ++video) Bonus().AdWatched();
    }
};

// Three stacks are the most that fit, so the fourth video is refused and 300 seconds remain. The
// runs end at 99, 150, 203, 299 and 303 seconds. The expiry stays fixed while stacks are used up,
// because a shorter stack count goes with a later period start.
TEST_F(AdBonusTest, StacksLengthenTheBonusAndAreUsedUpOneByOne) {
    Start();
    Watch(4);
    EXPECT_TRUE(Logged("he can't watch any more"));
    const std::int64_t expiry = Bonus().GetBonusExpirationTime();
    EXPECT_EQ(Bonus().GetBonusTimeRemaining(), 300);

    for (const auto& [seconds, stacks] : {std::pair{99, 3}, {51, 2}, {53, 1}, {96, 1}}) {
        Game().Run(seconds, 0.25);
        EXPECT_EQ(Bonus().GetAmountStackedAds(), stacks);
        EXPECT_EQ(Bonus().GetBonusExpirationTime(), expiry);
        EXPECT_EQ(OutputFactor(), 2);
    }
    Game().Run(4, 0.25);
    EXPECT_EQ(Bonus().GetAmountStackedAds(), 0);
    EXPECT_EQ(OutputFactor(), 1);
}

// At 150 seconds one period is over, so one stack goes and the timer advances by exactly 100, not
// to the current time. The 50 seconds already spent in the second period therefore still count.
TEST_F(AdBonusTest, ALateCheckUsesUpThePeriodsThatAreOverAndWaitsForTheEndOfTheCurrentOne) {
    Start();
    Watch(3);
    const std::int64_t started = Player().GetTimer("AdsStarted", Mode());
    Player().AddTimeTravel(150);
    EXPECT_EQ(Bonus().GetAmountStackedAds(), 2);
    EXPECT_EQ(Player().GetTimer("AdsStarted", Mode()), started + 100);

    // The next check comes one second after the second period, and the last one after the third.
    for (const auto& [seconds, stacks, since] : {std::tuple{50.0, 2, 100}, {1.5, 1, 200}, {99.0, 1, 200}}) {
        Game().Run(seconds, 0.25);
        EXPECT_EQ(Bonus().GetAmountStackedAds(), stacks);
        EXPECT_EQ(Player().GetTimer("AdsStarted", Mode()), started + since);
    }
    EXPECT_EQ(OutputFactor(), 2);
    Game().Run(1.5, 0.25);
    EXPECT_EQ(Bonus().GetAmountStackedAds(), 0);
    EXPECT_EQ(OutputFactor(), 1);
}

TEST_F(AdBonusTest, ARunThatStartsExactlyOnAPeriodStillEndsTheBonus) {
    Start();
    Watch(2);
    // Exactly 100 seconds is the boundary between the two stacks: the first is used up and the
    // second has its full 100 left.
    Reopen(100);
    ASSERT_EQ(Bonus().GetBonusTimeRemaining(), 100);
    EXPECT_EQ(OutputFactor(), 2);

    Game().Run(103, 0.25);
    EXPECT_EQ(OutputFactor(), 1);
}

// Two stacks begun on a clock that has since gone back 17 days, as with a save made at a later date: they
// run from the return, and the bonus lasts no longer than they do.
TEST_F(AdBonusTest, ABonusBegunOnALaterClockLastsOnlyItsStacks) {
    Start();
    Watch(2);
    Reopen(-17 * 86'400);
    EXPECT_EQ(Bonus().GetBonusTimeRemaining(), 200);
    EXPECT_EQ(OutputFactor(), 2);

    Game().Run(203, 0.25);
    EXPECT_EQ(Bonus().GetAmountStackedAds(), 0);
    EXPECT_EQ(OutputFactor(), 1);
}

TEST_F(AdBonusTest, EveryReturnReportsOfflineButTheBonusAppliesOnce) {
    Start();
    Watch(1);
    // Raises the offline event by hand, as a further return would. The factor has to stay 2; a
    // second application would make it 4.
    ResourceGenerationManager::OnProcessOfflineFinished.Raise({}, 5);
    EXPECT_EQ(OutputFactor(), 2);

    Player().AddTimeTravel(101);
    EXPECT_EQ(OutputFactor(), 1);
}

// One Mill makes 2.5 points a second. 120 seconds give 300, reported doubled, while the balance at
// this point has grown by the plain 300. The second absence starts with 80 covered seconds left:
// 200 points count double, and the other 200 seconds add 500.
TEST_F(AdBonusTest, TheOfflineReportMultipliesOnlyTheTimeThatTheBonusCovered) {
    Start();
    Own("Mill", 1);
    Watch(2);
    Reopen(120);
    EXPECT_EQ(offlineReport.at("points"), 2 * 300);
    EXPECT_EQ(Points(), 1000 + 300);
    EXPECT_EQ(Bonus().GetAmountStackedAds(), 1);

    Reopen(280);
    EXPECT_EQ(offlineReport.at("points"), 2 * 200 + 500);
    EXPECT_EQ(Bonus().GetAmountStackedAds(), 0);
}

TEST_F(AdBonusTest, ABonusThatExpiredBeforeTheLastSaveCoversNothing) {
    Start();
    Own("Mill", 1);
    Watch(1);
    // Puts the start so far back that the single stack ended before the save, so the 200 seconds
    // away yield the plain 500.
    Player().SetTimer("AdsStarted", -1000, Mode(), true);
    Reopen(200);
    EXPECT_EQ(offlineReport.at("points"), 500);
    EXPECT_EQ(Points(), 1500);
}

// Stands in for the platform's scheduler and writes down each request in order. It claims to have
// whatever notification it is asked about.
class RecordingScheduler : public Component, public INotificationScheduler {
public:
    bool HasNotification(const std::string&) const override { return true; }
    void SendNotification(const std::string& id, double seconds) override {
        Calls.push_back(fmt::format("{} in {}", id, seconds));
    }
    void CancelNotification(const std::string& id) override { Calls.push_back("cancel " + id); }

    std::vector<std::string> Calls;
};

TEST_F(AdBonusTest, NotificationsFollowTheBonus) {
    Start();
    auto& scheduler = Make<RecordingScheduler>();
    // Open loads another scene. The component has to survive that, or the reference held here
    // would dangle.
    scheduler.Owner().KeepAcrossScenes();
    Open("idle_core");
    Watch(2);
    Idle().PersistUser(true);
    // The second video moves the expiry notice from 100 to 200 seconds, and the order of the calls
    // is part of the check.
    EXPECT_THAT(scheduler.Calls, ElementsAre("NoAdBonus in 0", "AdBonusExpires in 100",
                                             "AdBonusExpires in 200", "cancel NoAdBonus"));
}

}  // namespace
