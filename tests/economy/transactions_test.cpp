/*
 * Checks costs, grants and items that open into other items, from the draw by weight up to
 * subscriptions. Many tests put a small catalogue in place, start the game on it, apply a
 * transaction and then compare its result, what the player owns and the transactions that were
 * reported. These are checked apart because one member of a grant can fail while the others go
 * through.
 */
#include "economy_test.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/economy/transactions/weighted_draw.h"

namespace {

using testing::ElementsAre;

class TransactionsTest : public EconomyTest {
protected:
    // Adds the given entries to a catalogue that already has a stackable gem and a hat. The
    // catalogue is set before Start so that the game opens with it. The doubled braces are how fmt
    // writes single ones; the lone pair takes the entries.
    void StartWithItems(std::string_view more) {
        SetBalance(
            "items",
            fmt::format(
                R"([{{"ItemName": "gem", "IsStackable": true, "Class": "Jewel"}}, {{"ItemName": "hat"}}, {}])",
                more));
        Start();
    }

    static int Owned(const std::string& item) {
        int units = 0;
        for (const auto& entry : Player().GetPlayerItemsByName(item, Mode())) units += entry->AmountRemaining;
        return units;
    }
};

TEST(WeightedDraw, TakesTheFirstEntryWhoseRunningShareReachesTheRoll) {
    const std::array weights{1.0F, 1.0F, 2.0F};
    // The running shares are 0.25, 0.5 and 1, and a roll equal to a share still belongs to that
    // entry. The first pair is spelled out so that the type of the others follows from it.
    for (const auto& [roll, index] :
         {std::pair{0.0F, 0}, {0.25F, 0}, {0.26F, 1}, {0.5F, 1}, {0.51F, 2}, {1.0F, 2}}) {
        EXPECT_EQ(DrawByWeight(weights, roll), index) << roll;
    }
    // These weights add up to zero, and the draw must still return an index within the array.
    EXPECT_EQ(DrawByWeight(std::array{-1.0F, 1.0F}, 0.7F), 0);
}

TEST_F(TransactionsTest, AnItemCostTakesEntriesInOrderAndGivesThemBack) {
    Start();
    for (const int amount : {2, 2, 4}) Grant("hat", amount);
    EXPECT_FALSE(ItemCost("hat", 9).HasEnough());

    ItemCost cost("hat", 5);
    // Taking 5 from entries of 2, 2 and 4 uses up the first two, which disappear, and leaves 3 in
    // the last.
    cost.DeductCost("test", false);
    ASSERT_EQ(Player().GetPlayerItems(Mode()).size(), 1);
    EXPECT_EQ(Owned("hat"), 3);
    cost.RevertDeductCost();
    EXPECT_EQ(Owned("hat"), 8);
}

TEST_F(TransactionsTest, ACompositeCostPaysAllAndReportsOnce) {
    Start();
    const auto cost = Read<ICost>(R"({"$type": "TalwickSdk.Backend.CompositeCost", "Costs": [
        {"$type": "TalwickSdk.Backend.CurrencyCost", "CurrencyKey": "hard", "Amount": 4},
        {"$type": "TalwickSdk.Core.Idle.ResourceCost", "ResourceKey": "points", "Amount": 250},
        {"$type": "TalwickSdk.Backend.RealMoneyCost", "GoogleSKU": "pack"}]})");
    // The hard currency is what is missing: once it is there, neither the points nor the
    // real-money member holds the answer back.
    EXPECT_FALSE(cost->HasEnough());
    Player().ChangeCurrency("hard", 4, Mode());
    ASSERT_TRUE(cost->HasEnough());

    cost->DeductCost("shop", true);
    EXPECT_EQ(Points(), 750);
    EXPECT_EQ(Hard(), 0);
    EXPECT_THAT(Transactions(),
                ElementsAre("CompositeCost shop -hard:4:Currency -points:250:Resource -RM:0:RM"));
    EXPECT_THAT(StoredRecord(), testing::HasSubstr("750"));

    cost->RevertDeductCost();
    EXPECT_EQ(Points(), 1000);
    EXPECT_EQ(Hard(), 4);
}

TEST_F(TransactionsTest, ACompositeGrantKeepsItsMembersResultsApart) {
    Start();
    Player().SetCounter("wins", 5, Mode(), false);
    const auto grant = Read<ITransaction>(R"({"$type": "CompositeTransaction", "Transactions": [
        {"$type": "ItemTransaction", "ItemName": "nothing", "Amount": 1},
        {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 3},
        {"$type": "ResourceTransaction", "ResourceKey": "points", "Amount": -10},
        {"$type": "SetCounterTransaction", "Key": "wins", "Value": 2, "Increment": true},
        {"$type": "SetFlagTransaction", "Key": "seen", "Value": true}]})");

    const TransactionResultModel result = grant->ApplyTransaction("gift", true);
    const auto member = [&](const char* index) {
        return *result.CustomResult.at(index).AsRecord<TransactionResultModel>();
    };
    // An error in one member neither stops the others nor reaches the outer result. Each member's
    // own result lies under its index, written as text.
    EXPECT_TRUE(result.Error.empty() && result.Currencies.empty());
    EXPECT_EQ(member("0").Error, "Item doesn't exist.");
    EXPECT_EQ(member("1").Currencies.at("hard"), 3);
    // The result carries the 2 that were added, while the counter holds the new total, 5 + 2.
    EXPECT_EQ(member("3").CustomResult.at("wins"), Json(2));
    EXPECT_EQ(Player().GetCounter("wins", Mode()), 7);
    EXPECT_TRUE(Player().GetFlag("seen", Mode()));
    EXPECT_THAT(Transactions(), ElementsAre("CurrencyTransaction gift +hard:3:Currency",
                                            "ResourceTransaction gift -points:-10:Resource"));
}

TEST_F(TransactionsTest, APaidBundleMergesItsDropsIntoOneResultAndOneEvent) {
    StartWithItems(R"({"$type": "BundleItemModel", "ItemName": "box", "Type": "Item", "Items": [
        {"$type": "DropableCurrencyModel", "CurrencyKey": "soft", "Amount": 100},
        {"$type": "DropableItemModel", "ItemName": "gem", "Amount": 0},
        {"$type": "DropableItemModel", "ItemName": "hat"},
        {"$type": "DropableItemModel", "ItemName": "missing"}]})");
    ItemTransaction purchase(ItemsManager::Instance()->GetItem("box"), 2,
                             std::make_shared<CurrencyCost>("hard", 5));
    EXPECT_EQ(purchase.ApplyTransaction("shop", true).Error, "not_enough");
    EXPECT_EQ(Owned("gem"), 0);

    Player().ChangeCurrency("hard", 5, Mode());
    const TransactionResultModel result = purchase.ApplyTransaction("shop", true);
    EXPECT_EQ(result.Error, "");
    // With two boxes, an Amount of 0 or none counts as one for each box, hats are listed singly
    // because they do not stack, and the missing item is left out without an error. The cost of 5
    // covers the whole purchase, not each box.
    EXPECT_EQ(result.ToString(), "Items: gem (2)/ hat (1)/ hat (1)/  \n Currencies: soft:200 / ");
    EXPECT_EQ(Owned("gem"), 2);
    EXPECT_EQ(Hard(), 0);
    EXPECT_THAT(
        Transactions(),
        ElementsAre("ItemTransaction shop -hard:5:Currency +box:2: +soft:200:Currency +gem:2:Jewel +hat:1:"));
}

TEST_F(TransactionsTest, AGachaSpendsItsBudgetByWeight) {
    StartWithItems(R"({"ItemName": "pearl", "IsStackable": true},
        {"$type": "GachaItemModel", "ItemName": "chest", "TotalValue": 10, "Items": [
            {"ItemName": "gem", "Value": 4}, {"ItemName": "pearl", "Value": 8, "Weight": 3}]})");
    Grant("chest", 2000);

    // Out of 10, a gem leaves 6, too little for a pearl at 8, so a second gem follows and 2
    // remain. A pearl drawn first leaves 2 and ends the chest at once.
    EXPECT_EQ(Owned("gem") + 2 * Owned("pearl"), 4000) << "each chest is two gems or one pearl";
    // A gem weighs 1 by default, so a pearl comes first in three of four chests, or 1500 of 2000.
    // The standard deviation is about 19, so a margin of 80 is about four of them.
    EXPECT_NEAR(Owned("pearl"), 1500, 80);
}

TEST_F(TransactionsTest, AGachaPullsOnceFromADroptableAndMultipliesTheDrop) {
    StartWithItems(R"({"$type": "DroptableItemModel", "ItemName": "table", "Items": [
            {"$type": "DropableItemModel", "ItemName": "hat", "Amount": 2}]},
        {"$type": "GachaItemModel", "ItemName": "chest", "TotalValue": 1, "Items": [{"ItemName": "table", "Value": 1, "Amount": 3}]})");
    // The table is opened once for its 2 hats, and that drop is multiplied by 3. Its single entry
    // makes the outcome certain.
    EXPECT_EQ(Grant("chest", 1).ToString(), "Items: hat (6)/  \n Currencies: ");
}

TEST_F(TransactionsTest, ItemsThatWouldNeverFinishOpeningEndWithAnError) {
    StartWithItems(
        R"({"$type": "GachaItemModel", "ItemName": "free", "TotalValue": 5, "Items": [{"ItemName": "gem"}]},
        {"$type": "GachaItemModel", "ItemName": "mirror", "TotalValue": 2, "Items": [{"ItemName": "mirror", "Value": 1}]},
        {"$type": "BundleItemModel", "ItemName": "egg", "Items": [
            {"$type": "DropableItemModel", "ItemName": "hen"}, {"$type": "DropableItemModel", "ItemName": "gem"}]},
        {"$type": "DroptableItemModel", "ItemName": "hen", "Items": [{"$type": "DropableItemModel", "ItemName": "egg"}]})");

    Grant("free", 1);
    ExpectError("has a Value below 1");
    Grant("mirror", 1);
    ExpectError("ItemTransaction</color> :: Item 'mirror' contains itself");
    Grant("egg", 1);
    ExpectError("ItemTransaction</color> :: Item 'egg' contains itself");
    // The circle from egg to hen and back ends with the error, but the gem beside the hen in the
    // bundle is still granted.
    EXPECT_EQ(Owned("gem"), 1);
}

TEST_F(TransactionsTest, ASubscriptionPaysItsWelcomeOnceAndThenEveryPeriod) {
    StartWithItems(R"({"$type": "SubscriptionItemModel", "ItemName": "club", "Frequency": "Weekly",
        "FirstTimeItems": [{"$type": "DropableCurrencyModel", "CurrencyKey": "hard", "Amount": 100}],
        "Items": [{"$type": "DropableCurrencyModel", "CurrencyKey": "hard", "Amount": 7}]})");
    const auto club = ItemsManager::Instance()->GetAllItemsOfType<SubscriptionItemModel>().at(0);

    // The times add up from step to step. The first call pays 100 + 7, five seconds short of a
    // week pays nothing, the full week pays 7, and asking again at the same moment pays nothing.
    for (const auto& [secondsOn, paid] : {std::pair{0, 107}, {7 * Day - 5, 0}, {5, 7}, {0, 0}}) {
        Player().AddTimeTravel(secondsOn);
        EXPECT_EQ(ValueOr(club->HandleSubscription().Currencies, "hard"), paid) << secondsOn;
    }

    club->Frequency = "Monthly";
    EXPECT_FALSE(club->ShouldGiveRewards());
    Player().AddTimeTravel(365 * Day);
    EXPECT_TRUE(club->ShouldGiveRewards()) << "the same month of another year";
}

TEST_F(TransactionsTest, ACatalogueWithAForeignTypeIsEmpty) {
    StartWithItems(R"({"$type": "System.Process", "ItemName": "evil"})");
    ExpectError("while deserializing Json");
    // One unknown type empties the whole catalogue, gem and hat included, yet it still counts as
    // loaded.
    EXPECT_TRUE(ItemsManager::Instance()->IsLoaded);
    EXPECT_TRUE(ItemsManager::Instance()->Items.empty());
}

}  // namespace
