/*
 * Opens the station dialog over a real floor and checks that its texts, marks and buttons agree
 * with the cards, coins and automation behind it. The tests grant cards, points or currency
 * directly, then tap through the dialog and compare both sides. Purchases are pressed a second
 * time on the button object itself, to show that the price is taken only once. Station 0 is the
 * base station, whose Pibble follows other rules than that of station 1.
 */
#include "game/factory/station_dialog/station_dialog.h"

#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "interface_test.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"

namespace {

class StationDialogTest : public InterfaceTest {
protected:
    // Searches the scene on every call, so the dialog must be open at that moment. Its members are
    // read afresh after each tap rather than kept.
    static StationDialog& Dialog() { return *Ref(Scenes::FindFirst<StationDialog>()); }
    static const GeneratorAutomatePrereq& Prereq(int station) {
        return *ProgressionManager::Instance()->GetGeneratorProgressionPrereq(Name(station));
    }
    static void GrantCards(const std::string& pibble, int cards) {
        ItemTransaction(ItemsManager::Instance()->GetItem(pibble), cards).ApplyTransaction("", false);
    }
    /// The bubble's tail points at the requirement that is missing, and the bubble lies on nothing else
    /// that the player reads.
    static void ExpectBubbleFrom(std::string_view missing) {
        const auto tails = Drive::FindNamed("Automation/Tail");
        // The code below reads the first tail, so the test stops here unless exactly one is in
        // sight.
        ASSERT_EQ(tails.size(), 1U);
        // The middle of the tail has to fall strictly between the left and right edges of the
        // requirement. For a box from 100 to 180, a tip at 140 passes and one at 100 fails.
        const float tip = Engine::Inspection::VisibleBounds(*tails[0])->Center().x;
        const Engine::Rect box = *Engine::Inspection::VisibleBounds(*Drive::FindNamed(missing).at(0));
        EXPECT_GT(tip, box.Min.x) << missing;
        EXPECT_LT(tip, box.Max.x) << missing;
        for (const char* read : {"Pitch", "NeedsPibble", "NeedsCoins", "Automate", "Ribbon/Title"}) {
            EXPECT_EQ(Drive::Overlap("Automation/Bubble", read), "");
        }
    }
};

TEST_F(StationDialogTest, SaysWhatAutomationLacksAndIsPaidOnce) {
    Open(0);
    Tap("StationButton");
    Tap("WhyNot");
    EXPECT_TRUE(Drive::SeesText("You need this Pibble at level 1"));
    ExpectBubbleFrom("NeedsPibble");
    Game().Wait(3);
    Tap("Close");

    // One card meets the first requirement, so the same tap must now name the coins as missing.
    GrantCards(Prereq(0).PibbleID, 1);
    Tap("StationButton");
    Tap("WhyNot");
    EXPECT_TRUE(Drive::SeesText("You need more coins"));
    ExpectBubbleFrom("NeedsCoins");
    Game().Wait(3);

    const double price = Prereq(0).ResourceCost;
    // Three times the price leaves two after one payment. At a price of 100, 300 becomes 200, and
    // a second charge would leave 100. The exact check relies on the balance being empty before
    // this line.
    Earn(price * 3);
    EXPECT_TRUE(Dialog().GreenCheckPrereqB->ActiveSelf());
    Game().Tap("Automate");
    // Pressed again before any wait, while the first press may still be closing the dialog.
    Dialog().AutomateButton->Click();
    EXPECT_EQ(Points(), price * 2);
    Game().Wait(0.6);
    EXPECT_FALSE(Sees("StationDialog"));
    EXPECT_FALSE(Sees("Silhouette"));
    EXPECT_FALSE(Sees("Attention"));
    EXPECT_TRUE(Until([price] { return Points() > price * 2; })) << "it now sells without a tap";
}

TEST_F(StationDialogTest, UpgradesThePibbleWhileThePriceCanBePaid) {
    Open(0);
    Buy(1);
    const auto pibbles = PibblesManager::Instance();
    const std::string pibble = Prereq(1).PibbleID;
    GrantCards(pibble, 1);
    const auto cost = pibbles->GetPibbleUpgradeCost(pibble);
    PlayerManager::Instance()->ChangeCurrency("upgrade", cost->CurrencyPibbleCost->Amount,
                                              GameModeConstants::MAIN_GAME);
    // Together with the card granted first, this is one card more than the upgrade takes. If it
    // costs 5, then 6 are held and 1 is left, which the last check counts.
    GrantCards(pibble, cost->CardPibbleCost->Amount);
    Game().Wait(0.5);
    EXPECT_TRUE(Sees("Attention"));

    // The suffix picks the second button of that name, which belongs to station 1.
    Tap("StationButton#2");
    Tap("UpgradePibble");
    EXPECT_EQ(Dialog().PibbleLevel->GetText(), "2");
    EXPECT_FALSE(Dialog().PibbleUpgradeButton->IsInteractable());
    // Clicks the greyed button directly. Level and cards must stay as the first upgrade left them.
    Dialog().PibbleUpgradeButton->Click();
    EXPECT_EQ(pibbles->GetPibbleLevel(pibble), 2);
    EXPECT_EQ(pibbles->GetAmountCards(pibble), 1);
}

TEST_F(StationDialogTest, ShowsAnOutputBonusOnlyWhereThePibbleGivesOne) {
    Open(0);
    Buy(1);
    // Locked, a Pibble has nothing to grow yet, and its upgrade stays in sight, greyed.
    Tap("StationButton#2");
    EXPECT_TRUE(Dialog().MissingManagerContainer->ActiveSelf());
    EXPECT_TRUE(Sees("UpgradePibble"));
    EXPECT_FALSE(Dialog().PibbleUpgradeButton->IsInteractable());
    EXPECT_FALSE(Sees("Growth"));
    Tap("Close");
    Game().Wait(0.6);

    for (const int station : {0, 1}) GrantCards(Stations().GetPibbleOf(Name(station)), 1);
    // Even with its Pibble, a base station that still waits for taps is not said to be run by him.
    Tap("StationButton");
    EXPECT_FALSE(Sees("BaseNote"));
    EXPECT_TRUE(Sees("Growth") && Sees("ToAutomate"));
    EXPECT_EQ(Dialog().BonusProgressionLabel->GetText(), "-");
    EXPECT_FALSE(Sees("UpgradePibble")) << "the base station's Pibble has no levels to buy";
    Tap("Close");

    // Automates the station without the dialog and without payment, to compare the same base
    // station before and after.
    Stations().AutomateGeneration(Name(0));
    Tap("StationButton");
    EXPECT_FALSE(Sees("Growth")) << "the base station's Pibble has no cards or bonus to show";
    EXPECT_FALSE(Sees("UpgradePibble"));
    EXPECT_TRUE(Sees("BaseNote"));
    EXPECT_FALSE(Sees("Padlock"));
    Tap("NextStation");
    const double bonus = PibblesManager::Instance()->GetPibbleBonus(Stations().GetPibbleOf(Name(1)));
    // The space after the number is part of the check: "X2 " does not match a label that begins
    // with "X25".
    EXPECT_THAT(Dialog().BonusProgressionLabel->GetText(), testing::StartsWith(fmt::format("X{} ", bonus)));
    EXPECT_TRUE(Sees("Growth") && Sees("UpgradePibble"));
    EXPECT_FALSE(Sees("BaseNote") || Sees("Missing"));
}

TEST_F(StationDialogTest, TheArrowsGoRoundTheOwnedStations) {
    Open(2);
    Tap("StationButton");
    // With one station owned, the next one is that same station again.
    Tap("NextStation");
    EXPECT_EQ(Dialog().StationID(), Name(0));

    // Bought while the dialog is open, so the arrows must take in the new station without a
    // reopening.
    Buy(1);
    // Starting at station 0, the steps lead to 1, 0 and 1, so going round is tried in both
    // directions. The first entry spells out std::pair so that the type of the list can be
    // deduced.
    for (const auto& [arrow, station] :
         {std::pair{"PreviousStation", 1}, {"NextStation", 0}, {"NextStation", 1}}) {
        Tap(arrow);
        EXPECT_EQ(Dialog().StationID(), Name(station)) << arrow;
    }
}

}  // namespace
