/*
 * Covers progress that outlives a prestige and progress that does not: earnings, levels, generator
 * ranks and upgrades. Tests earn or claim something, call SoftReset, and compare the value for the
 * current game with the one for the whole life. Some effects arrive only with the next start,
 * which Reopen provides. The last test replaces the backend to hold an upgrade between payment and
 * confirmation.
 */
#include "economy_test.h"
#include "engine/core/injection.h"
#include "sdk/economy/levels/level_manager.h"
#include "sdk/economy/levels/soft_reset_manager.h"
#include "sdk/economy/upgrades/upgrades_manager.h"
#include "sdk/foundation/backend/backend_service.h"
#include "sdk/foundation/prerequisites/prerequisites.h"

namespace {

using testing::ElementsAre;
using LevelsTest = EconomyTest;

TEST_F(LevelsTest, EarningsAddUpAcrossPrestiges) {
    Start();
    // Only gains count as progress: 5 and 5 make 10, and the loss of 3 is left out. After the
    // prestige the 2 new points give 2 for this game and 12 overall. The ore adds nothing to
    // progress and survives the reset.
    for (const double change : {5, -3, 5}) Resources().ModifyResource("points", change, true);
    Resources().ModifyResource("ore", 9, true);
    SoftResetManager::Instance()->SoftReset(false);
    Resources().ModifyResource("points", 2, true);

    EXPECT_EQ(Stat("progress").Game, 2);
    EXPECT_EQ(Stat("progress").All, 12);
    EXPECT_EQ(Stat("progress").LifeMax, 12);
    EXPECT_EQ(Resources().GetResourceAmount("ore"), 9);
}

TEST_F(LevelsTest, OnlyTheHighestLevelPays) {
    Start();
    LevelManager& levels = *LevelManager::Instance();
    int rewarded = 0;
    for (int claim = 0; claim < 2; ++claim) {
        levels.ClaimLevel(
            [&](const TransactionResultModel& reward) { rewarded += reward.Currencies.at("hard"); });
    }
    EXPECT_EQ(rewarded, 5);
    EXPECT_EQ(Points(), 1000 + 1000 + 1500);
    EXPECT_EQ(Stat("progress").Game, 0);

    SoftResetManager::Instance()->SoftReset(false);
    // After the reset, levels 1 and 2 are claimed again without pay, as they were reached before.
    // Level 3 is a new highest level and pays 2250, which is 1.5 times the 1500 of level 2.
    for (const double points : {1000, 1000, 1000 + 2250}) {
        levels.ClaimLevel();
        EXPECT_EQ(Points(), points);
    }
    EXPECT_EQ(Hard(), 5);
    EXPECT_THAT(Tracked("levelUp"),
                ElementsAre(R"({"newMaxLevel":1.0})", R"({"newMaxLevel":2.0})", R"({"newMaxLevel":3.0})"));
    EXPECT_THAT(Tracked("NewPrestige"), ElementsAre(R"({"CurrentLevel":2.0,"AmountPrestigesDone":1})"));
}

// After the reset the highest level is still 1 while the current one is lower. By default the
// highest counts.
TEST_F(LevelsTest, ALevelPrerequisiteAsksForTheHighestLevelOrTheCurrentOne) {
    Start();
    LevelManager::Instance()->ClaimLevel();
    SoftResetManager::Instance()->SoftReset(false);
    IdleLevelPrereq reached;
    reached.Level = 1;
    EXPECT_TRUE(reached.Check());
    reached.CheckMax = false;
    EXPECT_FALSE(reached.Check());
}

TEST_F(LevelsTest, APrestigeTakesRanksAwayAndItsEffectComesWithTheNextLoad) {
    Start();
    Own("Mill", 5);
    for (int prestige = 0; prestige < 2; ++prestige) SoftResetManager::Instance()->SoftReset(false);
    EXPECT_EQ(Entry("Mill").Amount, 0);
    // The empty list shows two things: the ranks' modifiers are gone, and the prestige's own has
    // not been applied yet.
    EXPECT_TRUE(Modifiers().AppliedModifiers().empty());

    Reopen(0);
    EXPECT_EQ(OutputFactor(), 3);
}

TEST_F(LevelsTest, UpgradesThatThePlayerDataListsApplyAtStartUp) {
    Start();
    // "Retired" is not in the balance. It is logged and passed over, and must not stop the name
    // after it from being applied.
    Player().SetPlayerData("Upgrades", {std::string(R"(["Retired", "Faster belts"])"), false}, Mode());
    Reopen(0);
    EXPECT_TRUE(Logged("Fail trying to get upgrade by name: Retired"));
    EXPECT_EQ(Generators().GetProductionInterval(Config("Mill"), false), 1);
}

TEST_F(LevelsTest, AnUpgradeIsPaidAtOnceAndAppliedWhenTheBackendConfirms) {
    // Keeps the success callback instead of calling it, so the test decides when the server
    // answers. The failure callback is ignored.
    struct Backend : FirebaseBackendService {
        CloudSuccess Confirm;

        using FirebaseBackendService::ExecuteCloudCode;
        void ExecuteCloudCode(const std::string& /*method*/, const TextMap& /*data*/, CloudSuccess success,
                              CloudFailure /*failure*/) override {
            Confirm = std::move(success);
        }
    };
    const auto backend = std::make_shared<Backend>();
    Container services;
    // Bound before Start, so that the replacement is in place when the SDK starts.
    services.BindInstance<IBackendService>(backend);
    SetBalance("upgrades", R"({"Upgrades": [
        {"UpgradeName": "Faster belts", "Cost": {"$type": "TalwickSdk.Core.Idle.ResourceCost", "ResourceKey": "points", "Amount": 400},
         "GameplayModifiers": [{"$type": "TalwickSdk.AllGeneratorTimeMultiplier", "Multiplier": 2}]},
        {"UpgradeName": "Free belts", "GameplayModifiers": [{"$type": "TalwickSdk.AllGeneratorTimeMultiplier", "Multiplier": 4}]}]})");
    Start();

    // The 400 points go at once, but the interval stays at 2 seconds until Confirm, which halves
    // it and charges nothing more.
    UpgradesManager::Instance()->BuyUpgrade("Faster belts");
    EXPECT_EQ(Points(), 600);
    EXPECT_EQ(Generators().GetProductionInterval(Config("Mill"), false), 2);
    backend->Confirm({});
    EXPECT_EQ(Points(), 600);
    EXPECT_EQ(Generators().GetProductionInterval(Config("Mill"), false), 1);

    // One without a price costs nothing, and still waits for the server.
    UpgradesManager::Instance()->BuyUpgrade("Free belts");
    EXPECT_EQ(Generators().GetProductionInterval(Config("Mill"), false), 1);
    backend->Confirm({});
    EXPECT_EQ(Points(), 600);
    // Both upgrades count: 2 / (2 * 4) = 0.25 seconds.
    EXPECT_EQ(Generators().GetProductionInterval(Config("Mill"), false), 0.25);
    EXPECT_THAT(UpgradesManager::Instance()->OwnedUpgrades(), ElementsAre("Faster belts", "Free belts"));
}

}  // namespace
