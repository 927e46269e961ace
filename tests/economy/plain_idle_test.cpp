/*
 * Plays a small idle game by tapping the buttons of its screen and compares the texts and states
 * it shows with the balances behind them. The fixture loads the texts and opens the scene before
 * each test, View finds an object on that screen, and Press taps it and then runs two frames.
 * Where a test needs a special balance or an advertisement's answer, it sets that directly through
 * the managers.
 */
#include "economy_test.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/reveal/reveal_panel.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"
#include "tests/support/touch.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

// The order has to match the children of "Rows", because View uses the enumerator as the child's
// index.
enum Row { Mill, Oven, Hive };

class PlainIdleTest : public EconomyTest {
protected:
    void SetUp() override {
        Localization::Load(Assets::Get<TextAsset>("PlainIdleTexts"));
        Start("plain_idle");
        Frames(2);
    }

    static GameObject& View(std::string_view path) { return *Ref(Scenes::Root().Find("Screen")->Find(path)); }
    static GameObject& View(Row row, std::string_view path) {
        return *Ref(View("Rows").Child(row).Find(path));
    }
    static std::string TextOf(const GameObject& view) { return view.GetInChildren<Text>()->GetText(); }
    static bool Usable(const GameObject& button) { return button.Get<Button>()->IsUsable(); }

    void Press(const GameObject& button, int times = 1) {
        for (int tap = 0; tap < times; ++tap) Tap(Game(), button);
        Frames(2);
    }
};

TEST_F(PlainIdleTest, BuyCollectClaimALevelAndPrestige) {
    EXPECT_FALSE(Usable(View(Hive, "Buy")));
    Press(View(Oven, "Buy"));
    // Markup stands before the number in this text, so just its end is compared: 1000 to start
    // with, less 200 for the oven.
    EXPECT_THAT(TextOf(View("Balance")), EndsWith(">800"));
    EXPECT_EQ(TextOf(View(Oven, "Price")), "450");

    // One batch makes 600 and the second brings the earnings to 1200, past the 1000 that must be
    // exceeded. The balance is then 800 + 1200 = 2000, at which AGoalMustBeExceeded still sees no
    // claim, so the goal counts what is earned and not what is held.
    for (int batch = 0; batch < 2; ++batch) {
        EXPECT_FALSE(View("Claim").ActiveSelf());
        Press(View(Oven, "Start"));
        Wait(4.1);
        Press(View(Oven, "Collect"));
    }
    Press(View("Claim"));
    EXPECT_EQ(Points(), 800 + 1200 + 1000);
    EXPECT_EQ(Hard(), 5);
    EXPECT_FALSE(View("Claim").ActiveSelf());

    // Starting over loads the scene anew, so the test waits for that instead of using Press with
    // its two frames.
    Tap(Game(), View("StartOver"));
    AwaitScene();
    EXPECT_EQ(Points(), 1000);
    EXPECT_EQ(TextOf(View(Oven, "Price")), "200");
    EXPECT_EQ(OutputFactor(), 3);
}

TEST_F(PlainIdleTest, TheSdksOwnLoadingScreenGuideAndRevealServeIt) {
    Scenes::LoadNow("plain_idle_splash");
    const Ref<GameObject> loadingBar = Scenes::Root().Find("Splash/Bar");
    EXPECT_TRUE(loadingBar->ActiveInHierarchy());
    Wait(5);
    EXPECT_FALSE(loadingBar->ActiveInHierarchy());

    Press(View("Help"));
    Wait(2);
    EXPECT_EQ(TextOf(View("Line")), "Welcome to the bakery!");
    Press(View("Next"));
    Wait(2);
    EXPECT_TRUE(TutorialsManager::Instance()->IsCompleted());

    const TransactionResultModel prize = Grant("gem", 3);
    PanelsEvents::ShowPanel("TrialReveal", PanelBehavior::KeepInStack,
                            WithPanel<RevealPanel>([prize](RevealPanel& panel) { panel.Populate(&prize); }));
    for (const auto* button : {"Continue", "Done"}) {
        Wait(2);
        if (View(button).ActiveInHierarchy()) Press(View(button));
    }
    Wait(1);
    Press(View(Oven, "Buy"));
    EXPECT_EQ(Entry("Oven").Amount, 1);
}

TEST_F(PlainIdleTest, AGoalMustBeExceeded) {
    Resources().ModifyResource("points", 1000, true);
    Frames();
    EXPECT_FALSE(View("Claim").ActiveSelf());
    Resources().ModifyResource("points", 1, true);
    Frames();
    EXPECT_TRUE(View("Claim").ActiveSelf());
}

TEST_F(PlainIdleTest, TheSelectorSetsHowManyEveryRowBuys) {
    SetPoints(1e6);
    Press(View("Selector"), 6);
    EXPECT_EQ(TextOf(View("Selector")), "Max");
    EXPECT_EQ(TextOf(View(Mill, "Quantity")), "Rank up");
    Press(View(Mill, "Buy"));
    EXPECT_EQ(Entry("Mill").Amount, 3);

    SetPoints(1e40);
    // 95 mills leave room for 5 until the row is full at 100, so x100 is cut down to "Buy 5". The
    // huge balance keeps the price from being the limit.
    Entry("Mill").Amount = 95;
    Press(View("Selector"), 6);
    EXPECT_EQ(TextOf(View("Selector")), "x100");
    EXPECT_EQ(TextOf(View(Mill, "Quantity")), "Buy 5");
    Press(View(Mill, "Buy"));
    EXPECT_TRUE(View(Mill, "Maxed").ActiveSelf());
    EXPECT_FALSE(Usable(View(Mill, "Buy")));
}

TEST_F(PlainIdleTest, ARowFollowsOnlyTheBalanceOfItsOwnPrice) {
    // The hive waits to be collected but not to be started, so it is started when its row is filled.
    EXPECT_EQ(Entry("Hive").GenerationState, GeneratorsStates::StatesGeneration::GENERATING);
    EXPECT_EQ(Entry("Oven").GenerationState, GeneratorsStates::StatesGeneration::IDLE);

    SetPoints(50);
    Press(View("Selector"), 7);
    EXPECT_EQ(TextOf(View(Mill, "Quantity")), "Buy 1");
    EXPECT_FALSE(Usable(View(Mill, "Buy")));

    Press(View("Selector"));
    Button& buy = *View(Mill, "Buy").Get<Button>();
    // The button is switched on by hand as a marker. A change of ore leaves it alone, while a
    // change of points makes the row work out its state again: 51 points do not pay for a mill at
    // 100. No frame runs in between, so the row answers within ModifyResource itself.
    buy.SetInteractable(true);
    Resources().ModifyResource("ore", 5, true);
    EXPECT_TRUE(buy.IsInteractable());
    Resources().ModifyResource("points", 1, true);
    EXPECT_FALSE(buy.IsInteractable());
}

TEST_F(PlainIdleTest, OnlyACompletedVideoStacksTheBonusAndOnlyOnce) {
    Press(View("WatchAd"));
    AdsManager::OnRewardedVideoShowFailed.Raise("no fill");
    Press(View("WatchAd"));
    AdsManager::OnRewardedVideoCompleted.Raise();
    AdsManager::OnRewardedVideoClosed.Raise();
    EXPECT_THAT(
        Tracked("AdAction"),
        ElementsAre(
            R"({"adType":"RewardedVideo","adPlacement":"bonus","actionType":"started"})",
            R"({"adType":"RewardedVideo","adPlacement":"bonus","actionType":"failed","error":"no fill"})",
            R"({"adType":"RewardedVideo","adPlacement":"bonus","actionType":"started"})",
            R"({"adType":"RewardedVideo","actionType":"completed","adPlacement":"bonus"})",
            R"({"adType":"RewardedVideo","actionType":"closed","adPlacement":"bonus"})"));

    // This video is closed without being completed, so the count stays at the one earned before.
    Press(View("WatchAd"));
    AdsManager::OnRewardedVideoClosed.Raise();
    EXPECT_EQ(AdBonusManager::Instance()->GetAmountStackedAds(), 1);
}

TEST_F(PlainIdleTest, AnUpgradeThatTheBackendRefusesIsRefunded) {
    Press(View("UpgradeRow"));
    // The payment is reported although the points come back: 1000 - 400 + 400.
    EXPECT_THAT(Transactions(), ElementsAre("ResourceCost Upgrade -points:400:Resource"));
    EXPECT_EQ(Points(), 1000);
    EXPECT_TRUE(Modifiers().AppliedModifiers().empty());
}

TEST_F(PlainIdleTest, TheWarpButtonProducesAnHour) {
    Press(View(Mill, "Buy"));
    Press(View("Warp"));
    // The mill costs 100, and an hour holds 1800 of its two-second cycles, each worth 5.
    EXPECT_EQ(Points(), 900 + 1800 * 5);
}

}  // namespace
