/*
 * Checks what stations cost, what they produce, and what they pay for time away. The tests act
 * through the station, production and pibble managers, with points as the shared balance, and work
 * out expected sums as cycles times output times multiplier. StationsTest begins with a free
 * "base" station at level 0. The tests built directly on RulesTest need another balance or level
 * and do their own start. A slot that completes a cycle reports it through an event, while points
 * arrive by CashIn or as pay for time away.
 */
#include "engine/core/clock.h"
#include "game/factory/player/current_mode.h"
#include "rules_fixture.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/presentation/panels/panels_events.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StationsTest : public RulesTest {
protected:
    void SetUp() override {
        StartAtLevel(0);
        Stations().UnlockGenerator("base", true);
    }
};

TEST_F(StationsTest, BaseStationFollowsItsTable) {
    const auto base = Stations().GetGeneratorByName("base");
    EXPECT_EQ(Stations().GetProductionInterval(*base, false), 10);
    EXPECT_EQ(Stations().GetGeneratorUpgradeCost("base")->Amount, 10);
    // A request for 99 levels is priced as the three that exist, 70 in total.
    EXPECT_EQ(Stations().GetGeneratorUpgradeCost("base", 99)->Amount, 70) << "only up to the highest level";

    // Earn tops the balance up to the figure in the pair. With 5 points the first level, at 10, is
    // out of reach and the answer is still 1. With 1000 the answer stops at 3, where the table
    // ends.
    for (const auto& [balance, affordable] : {std::pair{5, 1}, {35, 2}, {70, 3}, {1000, 3}}) {
        Earn(balance - Points());
        EXPECT_EQ(Stations().GetMaxGeneratorsPurchasable("base", 1), affordable) << balance;
    }
    ASSERT_TRUE(Stations().UpgradeGenerator("base", 3, false));
    EXPECT_EQ(Points(), 930);
    EXPECT_TRUE(Stations().IsGeneratorAtMax("base"));
    // At the highest level there is no cost object at all, so a caller has to expect a null here.
    // The three levels cost 70 of the 1000 points and shorten the interval from 10 to 7, but leave
    // the output at 5.
    EXPECT_EQ(Stations().GetGeneratorUpgradeCost("base"), nullptr);
    EXPECT_EQ(Stations().GetProductionInterval(*base, false), 7);
    EXPECT_EQ(OutputOf("base"), 5) << "it has no ranks";
}

TEST_F(StationsTest, UnlockingPaysAndComesWithOneSlot) {
    // One point short of the oven's price of 100. The failed attempts, and the slot asked for on a
    // locked station, must leave the balance as it was.
    Earn(99);
    EXPECT_FALSE(Stations().UnlockGenerator("oven", false));
    EXPECT_FALSE(Stations().UnlockGenerator("glazer", false)) << "it has no price";
    Stations().UnlockGeneratorSlot("oven");
    EXPECT_EQ(Stations().GetMachineUnlockedSlots("oven"), 0);
    EXPECT_EQ(Points(), 99);

    // A station without a price can be given for free, but it does not count in the sequence:
    // "base" stays the last one unlocked and "oven" the next.
    Stations().UnlockGenerator("glazer", true);
    EXPECT_EQ(Stations().GetLastGeneratorUnlocked()->Name, "base");
    EXPECT_EQ(Stations().GetNextGeneratorToUnlock()->Name, "oven");

    std::vector<int> slots;
    // Subscribed before the unlock, because slot 0 comes with the station and is announced by the
    // same event.
    PraloGeneratorManager::OnConveyorBeltGeneratorSlotUnlocked.Subscribe(
        this, [&](const std::string&, int slot) { slots.push_back(slot); });
    Earn(1);
    ASSERT_TRUE(Stations().UnlockGenerator("oven", false));
    // Four tries open two more slots; the others find nothing left. The balance is 0 by now, so a
    // slot takes no points.
    for (int tries = 0; tries < 4; ++tries) Stations().UnlockGeneratorSlot("oven");
    EXPECT_THAT(slots, ElementsAre(0, 1, 2));
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Stations().GetNextGeneratorToUnlock(), nullptr);
}

TEST_F(StationsTest, ASlotCompletesOnceAndPaysNothing) {
    std::vector<std::pair<int, double>> cycles;
    PraloResourceGeneratorManager::OnGeneratorSlotCollected.Subscribe(
        this, [&](const std::string&, int slot, double output) { cycles.emplace_back(slot, output); });
    Stations().UnlockGeneratorSlot("base");
    // With two slots but neither of them started, a tap has nothing to speed up.
    EXPECT_FALSE(Stations().TryIncreaseGeneratorProduction("base"));

    Stations().Generate("base", 1);
    EXPECT_TRUE(Stations().TryIncreaseGeneratorProduction("base"));
    // The tap went to slot 1, the one that is running, and left slot 0 untouched.
    EXPECT_EQ(Stations().GetGeneratorProductionTime("base", 0), 0);
    // 1.5 from the tap and 8.4 make 9.9 of 10 seconds, just short of a cycle. The next 0.2 bring
    // it to 10.1.
    Production().CalculateProduction(8.4F);
    EXPECT_TRUE(cycles.empty());
    Production().CalculateProduction(0.2F);
    EXPECT_EQ(cycles.size(), 1) << "the tap saved 1.5 of its 10 seconds";

    Stations().Generate("base", 1);
    // An hour would hold 360 cycles, but a slot that was started by hand stops after one and waits
    // at 0 for the next start.
    Production().CalculateProduction(3600);
    EXPECT_THAT(cycles, ElementsAre(std::pair{1, 5.0}, std::pair{1, 5.0}));
    EXPECT_EQ(Stations().GetGeneratorProductionTime("base", 1), 0);
    // Two slots with 5 each per 10 seconds. The rate counts both, although neither is running now.
    EXPECT_EQ(Production().GetGenerationPerSecond(), 1);
    EXPECT_EQ(Points(), 0);
}

TEST_F(StationsTest, EverythingIsThereAfterARestart) {
    Stations().UnlockGenerator("oven", true);
    Stations().UpgradeGenerator("oven", 2, true);
    Stations().UnlockGeneratorSlot("oven");
    Stations().AutomateGeneration("oven");
    Stations().Generate("oven", 0);
    Stations().ModifyGeneratorProductionTime("oven", 0, 3.5);
    // Gives the balance a figure that can be recognised after the restart. No time passes before
    // that restart, so 42 must come back exactly.
    Production().CashIn(*Stations().GetGeneratorByName("oven"), 42);

    StartAgain();
    // The second slot is an empty object: a slot that was never started has no values worth
    // writing, and reading it back must still give two slots.
    EXPECT_THAT(Player().GetFromPlayerData("idle_user", "MainGame"),
                HasSubstr(R"("$values":[{"ProductionTime":3.5,"GenerationState":1},{}])"));
    EXPECT_EQ(Points(), 42);
    // Two upgrades have doubled the oven's output from 8.
    EXPECT_EQ(OutputOf("oven"), 16);
    EXPECT_EQ(Stations().GetMachineUnlockedSlots("oven"), 2);
    EXPECT_TRUE(Stations().IsAutomated("oven"));
    EXPECT_TRUE(Stations().GetSlot("oven", 0)->IsGenerating());
}

TEST_F(StationsTest, TheSaveHookEndsWithItsManager) {
    Earn(7);
    Player().SaveLocalFile();
    const std::string record = Player().GetFromPlayerData("idle_user", "MainGame");
    // Makes the live balance differ from the record. A save hook that outlived its manager would
    // write 8 where the record has 7.
    Earn(1);
    IdleUserManager::Instance()->Owner().DestroyNow();
    Player().SaveLocalFile();
    EXPECT_EQ(Player().GetFromPlayerData("idle_user", "MainGame"), record);
}

TEST_F(RulesTest, ASaveBeforeTheEventsSceneWritesTheMainGamesRecord) {
    // An event that runs for the next day.
    const DateTime end = TimeHelper::FromUnixTime(Truncate<std::int64_t>(Time::Utc()) + 86400);
    Json fair = Json::Parse(R"({"Name": "fair", "Number": 1})");
    fair.Set(
        "Prerequisites",
        Json::MakeArray({Json::MakeObject({{"$type", "TimePrereq"},
                                           {"Comparison", "gt"},
                                           {"Date", TimeHelper::FormatDate(end, "yyyy-MM-dd HH:mm:ss")}})}));
    Json balance = Json::Parse(Assets::Require<TextAsset>("rules_balance")->Text);
    // The event has to be part of the balance before the SDK starts, which is why this test builds
    // on RulesTest and not on the ready-made StationsTest.
    balance.Set("events", Json::MakeObject({{"Events", Json::MakeArray({fair})}}));
    StartSdk(balance.Dump());
    LoadRules();
    Stations().UnlockGenerator("base", true);

    GameModeManager::ChangeToLimitedTimeEvent("");
    ASSERT_EQ(GameModeManager::CurrentGameMode(), GameModeConstants::LIMITED_TIME_EVENT);
    // The mode has changed, but the main game's stations are still loaded and still change. The
    // save must therefore go by whose stations these are and not by the current mode, or both
    // slots would land in the event's record.
    Stations().UnlockGeneratorSlot("base");
    Player().SaveLocalFile();
    EXPECT_THAT(Player().GetFromPlayerData("idle_user", GameModeConstants::MAIN_GAME),
                HasSubstr(R"("$values":[{},{}])"));
    EXPECT_EQ(Player().GetFromPlayerData("idle_user", GameModeConstants::LIMITED_TIME_EVENT), "");
}

TEST_F(StationsTest, TimeAwayPaysUpToTheFirstManualStation) {
    Stations().UnlockGeneratorSlot("base");
    Stations().UnlockGenerator("oven", true);
    Stations().UnlockGenerator("glazer", true);
    // One minute is too short to pay anything, though "base" could have made 60 points in it.
    StayAway(60);
    EXPECT_EQ(Points(), 0);
    StayAway(1000);
    // 100 cycles of 5 in two slots. The oven is not automated, so neither it nor the glazer behind
    // it adds to the sum.
    EXPECT_EQ(Points(), 1000);

    Stations().AutomateGeneration("oven");
    Grant("pibble_1");
    StartAgain(1000);
    // With the oven automated the whole line counts: 1000 again from "base", 50 cycles of 8
    // tripled by the pibble make 1200, and 200 cycles of 100 from the glazer make 20000. At this
    // level it is paid at once, so nothing is left to claim.
    EXPECT_EQ(Points(), 1000 + 1000 + 50 * 8 * 3 + 200 * 100);
    EXPECT_EQ(Pralo().GetWelcombackAmountToClaim(), 0);
}

TEST_F(StationsTest, QuittingOnTheLoadingScreenKeepsTheTimeAway) {
    RestartSdk(1000);
    ASSERT_TRUE(Scenes::LoadNow("rules_trial"));
    // Steps a frame at a time to stop in the gap where the user's record is loaded and production
    // is not. The limit of 100 keeps a failed load from hanging the test.
    for (int frame = 0; frame < 100 && !IdleUserManager::Instance()->IsLoaded; ++frame) Frames();
    ASSERT_FALSE(Production().IsLoaded);
    StartAgain();
    // No more time passes before the second start, so these 500 points are the 1000 seconds from
    // the first. They would be lost if the broken-off run had already stored a new time.
    EXPECT_EQ(Points(), 100 * 5);
}

TEST_F(StationsTest, TheAdBonusCountsOnceAndOnlyWhileItLasted) {
    AdBonusManager::Instance()->AdWatched();
    StayAway(400);
    EXPECT_EQ(Points(), 40 * 5 * 2);
    EXPECT_EQ(OutputOf("base"), 10) << "the bonus runs on";
    StayAway(1000);
    // The bonus covers 1000 seconds in total. 400 were used up above, so 60 of the next 100 cycles
    // are doubled and 40 are not: 400 + 600 + 200 = 1200.
    EXPECT_EQ(Points(), 400 + 60 * 5 * 2 + 40 * 5);
    EXPECT_EQ(OutputOf("base"), 5);
}

// Stands in for the panel and keeps the last amount and duration it was given, so a later update
// overwrites an earlier one.
class Dialog : public PanelGameObject, public IWelcomeBackView {
public:
    std::pair<double, std::int64_t> Shown;

    void InitializeWelcomeBack(double amount, std::int64_t secondsAway) override {
        Shown = {amount, secondsAway};
    }
};

TEST_F(RulesTest, FromLevelThreeTheRewardWaitsInADialogThatStaysUpToDate) {
    StartAtLevel(3);
    Stations().UnlockGenerator("late_base", true);
    auto& dialog = Make<Dialog>();
    const Subscription opening = PanelsEvents::OnShowPanel.Subscribe(
        this, [&](const std::string&, PanelBehavior, const PanelAction& fill, const PanelAction&, int) {
            // Fills the dialog as a panel manager would do on opening it.
            fill(&dialog);
        });
    StayAway(400);
    EXPECT_THAT(dialog.Shown, testing::Pair(700, 400));

    // A panel manager ignores a request for the panel that is open.
    Subscription(opening).Cancel();
    // No one answers a show request now, so new figures can only reach the dialog that is already
    // open. They cover both absences: 600 seconds at 1.75 points make 1050.
    StayAway(200);
    EXPECT_THAT(dialog.Shown, testing::Pair(1050, 600));

    StartAgain(100);
    // An unclaimed reward survives the restart and grows with it: 700 seconds at 1.75 points. The
    // balance stays at 0 until it is claimed.
    EXPECT_EQ(Pralo().GetWelcombackAmountToClaim(), 1225);
    EXPECT_EQ(Pralo().GetWelcombackOfflineDuration(), 700);
    EXPECT_EQ(Points(), 0);
}

TEST_F(StationsTest, APibbleMultipliesItsStationButNeverTheBase) {
    const GeneratorAutomatePrereq* automation = Progression().GetGeneratorProgressionPrereq("oven");
    // Points alone do not meet the condition for automation; the pibbles granted below do.
    Earn(50);
    EXPECT_FALSE(automation->Check());
    Grant("drubbelo");
    Grant("pibble_1");
    Grant("pibble_1");
    EXPECT_TRUE(automation->Check());
    // Three grants but two unlocks, because the second "pibble_1" is one the player already has.
    EXPECT_EQ(Analytics().Named("PIBBLE_PIBBLE_UNLOCKED").size(), 2);
    EXPECT_EQ(OutputOf("base"), 5);

    Stations().UnlockGenerator("oven", true);
    EXPECT_EQ(OutputOf("oven"), 8 * 3);
    // Begins at 2 because a granted pibble is at level 1. Three steps take the multiplier from 3
    // to 12.
    for (int level = 2; level <= 4; ++level) Pibbles().LevelUpPibble("pibble_1", true, "test");
    EXPECT_EQ(OutputOf("oven"), 8 * 12);
    EXPECT_EQ(Pibbles().GetPibbleUpgradeCost("pibble_1")->CardPibbleCost->Amount, 4)
        << "the last price repeats";
    EXPECT_EQ(Pibbles().GetPibbleUpgradeCost("drubbelo"), nullptr);
    EXPECT_TRUE(Pibbles().GetPibbleSkeleton("pibble_1"));
}

TEST_F(StationsTest, APibbleLevelCostsBothHeartsAndCards) {
    Grant("pibble_1", 3);
    // Cards alone are not enough. The check has to look at both parts of the price.
    EXPECT_FALSE(Pibbles().CanUpgradePibble("pibble_1"));
    Player().ChangeCurrency("upgrade", 12, "MainGame");
    ASSERT_TRUE(Pibbles().CanUpgradePibble("pibble_1"));

    Pibbles().GetPibbleUpgradeCost("pibble_1")->DeductCost("stationDialog", true);
    EXPECT_EQ(Pibbles().GetAmountCards("pibble_1"), 1);
    // The level takes 10 of the 12. Both parts go out as one transaction with two sinks, not as
    // two purchases.
    EXPECT_EQ(Player().GetCurrencyBalance("upgrade", "MainGame"), 2);
    ASSERT_EQ(Analytics().Transactions.size(), 1);
    EXPECT_EQ(Analytics().Transactions[0].Sinks.size(), 2);
}

}  // namespace
