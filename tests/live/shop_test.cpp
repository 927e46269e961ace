/*
 * Checks how an item's stock falls with a purchase and comes back through a timer, its own or its
 * section's. The tests buy from the fixture's catalogue, move the clock with Pass or Restart, and
 * then read what is left. A Restart has to be followed by Open, which loads the managers again.
 */
#include "shop_test.h"

#include "sdk/live/shop/shop_timers.h"

using namespace TalwickSdk;
using testing::HasSubstr;

namespace {

class ShopStockTest : public ShopTest {
protected:
    void SetUp() override { Open(); }

    // The player has an entry only for an item whose stock has changed; without one the
    // catalogue's full amount is left.
    static int Left(const std::string& id) {
        const auto entry = Shop().GetPlayerShopItemModel(id);
        return entry ? entry->Amount : Shop().GetShopItemModel(id)->Amount;
    }

    // The time passes while the game is paused, and the two frames let the timers act on it.
    void Pass(double seconds) {
        Game().Pause();
        Game().Resume(seconds);
        Frames(2);
    }
};

TEST_F(ShopStockTest, APurchaseTakesItsPriceAndOneOfTheStockOrNothingAtAll) {
    // 15 pays for one slice at 10, and the 5 left over make the second purchase fail.
    Player().ChangeCurrency("hard", 15, "MainGame");
    Buy("slice");
    EXPECT_EQ(outcome_, "success");

    for (const auto& [id, error] : {std::pair{"slice", "don't have enough currency for item slice"},
                                    {"ghost", "item ghost does not exist"},
                                    {"mixed", "item mixed has real money"}}) {
        Buy(id);
        EXPECT_THAT(outcome_, HasSubstr(error));
        // The line is headed by the class that failed the purchase.
        ExpectError(std::string("ShopManager</color> :: ShopManager :: ") + error);
    }
    Restart();
    Open();
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Cakes(), 1);
    EXPECT_EQ(Left("slice"), 1);
    EXPECT_EQ(Player().GetCounter("Purchased_slice", "MainGame"), 1);
}

TEST_F(ShopStockTest, TheDailyOfferRefillsByItselfAtItsHourAndOnlyOnce) {
    // The clock starts at 08:00.
    const auto& timer = *Shop().GetShopItemModel("daily")->Timer;
    EXPECT_EQ(timer.GetRemainingTime(), 3600);
    Buy("daily");
    // Ten seconds short of 09:00, so there must be no refill yet.
    Pass(3590);
    EXPECT_EQ(Left("daily"), 0);
    Pass(10);
    EXPECT_EQ(Left("daily"), 1);

    EXPECT_EQ(timer.GetRemainingTime(), 86'400);
    Buy("daily");
    EXPECT_EQ(Left("daily"), 0) << "bought in the very second of the refill";
}

TEST_F(ShopStockTest, ADailyTimerWithoutADurationNeverRefills) {
    Buy("broken");
    // More than two days, so that a daily refill would have shown.
    Pass(200'000);
    EXPECT_EQ(Left("broken"), 0);
}

TEST_F(ShopStockTest, APurchaseTimerRunsFromTheLatestPurchaseAlsoOverARestart) {
    Buy("three");
    Pass(7000);
    Buy("three");
    // Now 14000 seconds after the first purchase but 7000 after the second, which is short of the
    // period of 7200. The 201 below bring it to 7201.
    Restart(7000);
    Open();
    EXPECT_EQ(Left("three"), 1);
    Pass(201);
    EXPECT_EQ(Left("three"), 3);
    EXPECT_EQ(Shop().GetShopItemModel("three")->Timer->GetRemainingTime(), 0);
}

// Bought on a clock that has since gone back 17 days, as with a save made at a later date: each kind of timer
// waits its own period at most, and none refills the stock early.
TEST_F(ShopStockTest, NoTimerWaitsLongerThanItsPeriodAfterTheClockWentBack) {
    struct Row {
        const char* Item;
        /// The section whose timer refills the item, if not its own.
        const char* Section;
        // What is left after one purchase; Full is the catalogue's amount.
        int Bought;
        int Full;
    };
    const Row rows[] = {{"crate", nullptr, 0, 1},
                        {"daily", nullptr, 0, 1},
                        {"three", nullptr, 2, 3},
                        {"slice", "shelf", 1, 2}};
    Player().ChangeCurrency("hard", 10, "MainGame");
    for (const Row& row : rows) Buy(row.Item);
    // Counted from the purchase time, the crate would now wait 17 days and an hour, 1472400
    // seconds, instead of at most 3600.
    Restart(-17 * 86'400);
    Open();

    int longest = 0;
    for (const Row& row : rows) {
        const auto& timer = row.Section != nullptr ? *Shop().GetShopItemSection(row.Section)->Timer
                                                   : *Shop().GetShopItemModel(row.Item)->Timer;
        EXPECT_GT(timer.GetRemainingTime(), 0) << row.Item;
        EXPECT_LE(timer.GetRemainingTime(), timer.Duration) << row.Item;
        EXPECT_EQ(Left(row.Item), row.Bought) << row.Item;
        longest = std::max(longest, timer.Duration);
    }
    // The daily offer has the longest period, 86400 seconds, so all four are due after it.
    Pass(longest);
    for (const Row& row : rows) EXPECT_EQ(Left(row.Item), row.Full) << row.Item;
}

TEST_F(ShopStockTest, ASectionRefillsItsOwnItemsAndSkipsOneThatLeftTheCatalogue) {
    // The catalogue has no such id, so the refill meets a player entry without a model.
    Shop().AddPlayerShopItemModel("discontinued", 4);
    Player().ChangeCurrency("hard", 10, "MainGame");
    Buy("three");
    Buy("slice");
    EXPECT_EQ(Left("slice"), 1);
    Pass(501);
    EXPECT_EQ(Left("slice"), 2);
    // This item is in the other section and its own timer needs 7200 seconds, so the shelf's
    // refill leaves it at 2.
    EXPECT_EQ(Left("three"), 2);
}

}  // namespace
