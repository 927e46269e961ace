/*
 * Checks what generators cost, how many can be bought, and which events a purchase raises. Mill is
 * the main example: its first unit costs 100 and each further one twice as much as the one before.
 * Tests use Own to get units for nothing, or write to Entry directly to reach an amount without
 * any purchase.
 */
#include "economy_test.h"

namespace {

using testing::ElementsAre;

class GeneratorsTest : public EconomyTest {
protected:
    // Subscribes before Start, so that no purchase is missed. The names are stored in the order in
    // which the events arrive.
    GeneratorsTest() {
        GeneratorManager::OnPurchasedGenerator.Subscribe(this, [this] { heard.emplace_back("purchased"); });
        GeneratorManager::OnGeneratorFirstPurchase.Subscribe(this, [this] { heard.emplace_back("first"); });
        GeneratorManager::OnGeneratorRankUp.Subscribe(this, [this] { heard.emplace_back("rank"); });
    }

    std::vector<std::string> heard;
};

// With three units owned the next costs 100 * 2^3 = 800, and two cost 800 + 1600 = 2400. At 99
// units a request for five is priced like one, since no more fit below the maximum. Beyond it, a
// call without a count gives null, while one with a count gives a price of 0.
TEST_F(GeneratorsTest, PricesGrowGeometricallyUpToTheMaximum) {
    Start();
    EXPECT_EQ(Generators().GetGeneratorUpgradeCost("Mill", 1)->Amount, 100);
    Own("Mill", 3);
    EXPECT_EQ(Generators().GetGeneratorUpgradeCost("Mill")->Amount, 800);
    EXPECT_EQ(Generators().GetGeneratorUpgradeCost("Mill", 2)->Amount, 2400);

    Entry("Mill").Amount = 99;
    EXPECT_EQ(Generators().GetGeneratorUpgradeCost("Mill", 5)->Amount,
              Generators().GetGeneratorUpgradeCost("Mill")->Amount);
    Entry("Mill").Amount = 101;
    EXPECT_TRUE(Generators().IsGeneratorAtMax("Mill"));
    EXPECT_EQ(Generators().GetGeneratorUpgradeCost("Mill"), nullptr);
    EXPECT_EQ(Generators().GetGeneratorUpgradeCost("Mill", 1)->Amount, 0) << "never a negative price";
}

// The next units cost 800 and 1600, so 2400 buys two and 2399 one. The result never falls below 1
// here, even for a negative balance, so it does not prove that a purchase can be paid. A cap of 0
// means no cap.
TEST_F(GeneratorsTest, CountsTheUnitsThatTheBalanceCovers) {
    Start();
    Own("Mill", 3);
    for (const auto& [balance, cap, units] :
         {std::tuple{2400.0, 0, 2}, {2399, 0, 1}, {700, 0, 1}, {-5000, 0, 1}, {1e9, 4, 4}}) {
        SetPoints(balance);
        EXPECT_EQ(Generators().GetMaxGeneratorsPurchasable("Mill", cap), units) << balance;
    }
}

// Hive: 100 * 0.999 is cut to 99, and times 2 gives 198. Cutting once at the end would give 199.
// Oven's price is in a resource, keeps its fractional type, and gets just the general factor: 200
// * 2 = 400.
TEST_F(GeneratorsTest, ACurrencyUnlockIsCutAfterEachFactor) {
    Start();
    const auto specific = Modifier<SpecificGeneratorCostMultiplier>(0.999);
    Generators().ApplyGeneratorModifier("Hive", specific);
    Modifiers().ApplyGameplayModifier(Modifier<AllGeneratorCostMultiplier>(2));

    EXPECT_EQ(Generators().GetGeneratorUnlockCost("Hive")->GetCost(), Json(198));
    EXPECT_EQ(Generators().GetGeneratorUnlockCost("Oven")->GetCost(), Json(400.0));
    EXPECT_FALSE(specific->GeneratorNames) << "the configured modifier is not the one that is aimed";
}

TEST_F(GeneratorsTest, APurchaseUnlocksFirstAndRefusesWhatCannotBePaid) {
    Start();
    EXPECT_FALSE(Generators().PurchaseGenerator("Hive", 1, false));
    // Four Mills cost 100 + 200 + 400 + 800 = 1500, more than the 1000 at hand. A refusal takes
    // nothing and raises no event.
    EXPECT_FALSE(Generators().PurchaseGenerator("Mill", 4, false));
    EXPECT_FALSE(Generators().UpgradeGenerator("Nothing", 1, true));
    EXPECT_FALSE(Generators().UnlockGenerator("", true));
    EXPECT_EQ(Points(), 1000);
    EXPECT_TRUE(heard.empty());

    EXPECT_TRUE(Generators().PurchaseGenerator("Oven", 10, false));
    // The unlock itself brings one unit, and the ten that were asked for are not bought on top.
    EXPECT_EQ(Entry("Oven").Amount, 1);
    EXPECT_THAT(heard, ElementsAre("purchased", "first"));
    EXPECT_THAT(Transactions(), ElementsAre("ResourceCost UnlockGenerator -points:200:Resource"));
}

TEST_F(GeneratorsTest, OnePurchaseCanCrossSeveralRanksAndTheyReturnAfterARestart) {
    Start();
    Own("Mill", 2);
    // Empties the list while checking it, so that the next check sees the second purchase alone.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("purchased", "first"));
    EXPECT_EQ(Generators().GetAmountOfGeneratorsUntilNextRank("Mill"), 1);
    Own("Mill", 4);
    EXPECT_THAT(heard, ElementsAre("purchased", "rank"));

    // The first pass looks at the running game, the second at the state restored by Reopen. Going
    // from 2 to 6 units crosses two ranks but raised a single "rank" event.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Generators().GetCurrentRank("Mill"), 2);
        EXPECT_EQ(Generators().GetAmountOfGeneratorsInThisRank("Mill"), 1);
        EXPECT_EQ(Generators().GetProductionInterval(Config("Mill"), false), 1);
        EXPECT_EQ(Generators().GetGeneratorProductionPerInterval(Config("Mill"), 6, false), 40);
        Reopen(0);
    }
}

}  // namespace
