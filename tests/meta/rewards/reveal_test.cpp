/*
 * Follows a reward from the transaction that grants it to the panel that shows it and the icons
 * that fly to the balances. A test fills reward_, by Grant for creature cards or by hand for the
 * rest, opens the panel with ShowRevealPanel or PanelsEvents and then taps its way through. What
 * is on the screen is read back by object name through TextOf, and closings_ counts how often the
 * panel reported its end. Waits are tuned to the animations: a tap too early is ignored or only
 * hurries the scene, so shifting one wait can change what the next tap does.
 */
#include "engine/ui/text.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/meta/flying_resources/flying_resource_handler.h"
#include "game/meta/reveal/reveal_entries.h"
#include "game/meta/reveal/reward_utils.h"
#include "game/meta/top_hud/top_hud.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/presentation/panels/panels_events.h"
#include "tests/support/game_test.h"

namespace {

using Drive::FindNamed;
using Drive::SeesText;
using testing::ElementsAre;

// Starts at level 5 with an empty reward. reward_ gathers whatever is granted until a test resets
// it, so a second round in the same test has to clear it first or the old cards are shown again.
class RevealTest : public GameTest {
protected:
    RevealTest() { SkipTo(5); }

    /// Grants the cards, and adds them to the reward that is shown next.
    void Grant(const std::string& pibble, int cards, bool isNew) {
        ItemTransaction grant(ItemsManager::Instance()->GetItem(pibble), cards);
        reward_.Union(grant.ApplyTransaction("Test", true));
        // Set after the grant, so the flag has the value the test wants whatever the grant did to
        // it.
        PraloPlayerManager::Instance()->SetPibbleRevealValue(pibble, isNew);
    }

    void Show() {
        RewardUtils::ShowRevealPanel(reward_, [this] { ++closings_; }, PanelBehavior::ClearStack);
    }

    void TapAndWait(double seconds) {
        game_.Tap(Vec2{270, 480});
        game_.Wait(seconds);
    }

    static bool IsOpen() { return !FindNamed("RevealPanel").empty(); }
    static bool IsNew(const std::string& pibble) {
        return PraloPlayerManager::Instance()->GetPibbleRevealValue(pibble);
    }
    /// Empty when it is not on the screen.
    static std::string TextOf(const std::string& name) {
        const auto found = FindNamed(name);
        return found.empty() ? "" : found.front()->Get<Text>()->GetText();
    }

    TransactionResultModel reward_;
    int closings_ = 0;
};

std::shared_ptr<PlayerItemModel> Item(std::string name, std::string itemClass, int amount) {
    // The model is built first and then moved in, because make_shared cannot pass on a braced list
    // with named fields.
    return std::make_shared<PlayerItemModel>(
        PlayerItemModel{.Name = std::move(name), .Class = std::move(itemClass), .AmountRemaining = amount});
}

TEST_F(RevealTest, QueuesCurrenciesThenCreaturesThenItemsThenCustomResults) {
    // Filled in a mixed order on purpose, so that the order of the queue can only come from
    // MakeRevealEntries. Four things must not turn up in it: the unknown custom result, the
    // resource, the decoration and the creature with an amount of 0.
    reward_.CustomResult["points"] = 1234.5;
    reward_.CustomResult["unknown"] = 1;
    reward_.CustomResult["speedup"] = 1;
    reward_.Resources["points"] = 9;
    reward_.Items = {Item("box_wood", "", 2), Item("lamp", "Decoration", 1), Item("pibble_3", "Pibble", 0)};
    Grant("pibble_1", 2, false);
    Grant("pibble_9", 1, true);
    reward_.Currencies["hard"] = 1;
    reward_.Currencies["upgrade"] = 5;

    // The first map gives texts for custom results, the second the box animation for a currency or
    // for the creatures. Whatever has no entry there plays on "Base".
    const auto queue = MakeRevealEntries(reward_, {{"speedup", "Faster"}},
                                         {{"pibble", "MultiplePibblesBox5"}, {"upgrade", "FreeBox"}});
    std::vector<std::string> shown;
    for (const auto& entry : queue) {
        // Animation, sprite, text and flying resource, in that order. An amount of 1 leaves the
        // text empty, 5 gives "x5", and 1234.5 is shortened to "x1.23k".
        shown.push_back(fmt::format("{}|{}|{}|{}", entry->AnimationName(), entry->SpriteKey(),
                                    entry->LocalizedText(), entry->FlyingResourceKey()));
    }
    ASSERT_THAT(shown,
                ElementsAre("Base|icon_currency_hard||hard", "FreeBox|icon_currency_upgrade|x5|upgrade",
                            "MultiplePibblesBox5|||", "Base|item_icon_box_wood|Wooden Box x2|",
                            "Base|icon_currency_points|x1.23k|points", "Base|item_icon_speedup|Faster|"));

    // All creatures share one entry, third in the queue after the two currencies. It holds 2
    // creatures and 2 + 1 = 3 cards.
    const auto& box = dynamic_cast<const PraloRevealPibbleEntryModel&>(*queue[2]);
    EXPECT_EQ(box.GetEntriesAmount(), 2);
    EXPECT_EQ(box.GetTotalAmountToPull(), 3);
    EXPECT_EQ(box.GetPibbleId(0), "pibble_9") << "new ones come first";
}

TEST_F(RevealTest, ClosesByItselfWithNothingToShow) {
    // An empty reward and no reward at all must end the same way.
    const TransactionResultModel* const nothing[] = {&reward_, nullptr};
    for (const TransactionResultModel* result : nothing) {
        closings_ = 0;
        const auto populate = [this, result](PraloRevealPanel& panel) {
            // Set before Populate, so the callback is in place even if Populate finds nothing to
            // show and ends right away.
            panel.OnComplete([this] { ++closings_; });
            panel.Populate(result);
        };
        PanelsEvents::ShowPanel("RevealPanel", PanelBehavior::ClearStack,
                                WithPanel<PraloRevealPanel>(populate), {}, 2);
        game_.Wait(1);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(closings_, 1);
        // The screen below takes taps again, so the panel left nothing lying over it.
        EXPECT_TRUE(Drive::CanTap("TopBar/Settings"));
    }
}

TEST_F(RevealTest, RewardsAskedForTogetherOrMeanwhileAreShownInTurn) {
    std::vector<int> closed;
    // A std::function, so that the closing callback can call show again by its name.
    std::function<void(int)> show = [&](int gems) {
        // The same reward_ is overwritten by each call, before the earlier ones have been seen.
        // That "x2" still comes up first, after show(3) has run, means each request has to hold
        // its own amounts.
        reward_.Currencies["hard"] = gems;
        // Takes gems by value, as the callback runs long after show has returned.
        const auto onClosed = [&, gems] {
            closed.push_back(gems);
            // Asks for another reward from inside a closing callback, the moment when the queue
            // has just run empty.
            if (gems == 4) show(5);
        };
        RewardUtils::ShowRevealPanel(reward_, onClosed, PanelBehavior::ClearStack);
    };
    show(2);
    show(3);
    game_.Wait(1);
    // This one is asked for while the first reward is open, and has to line up behind the second.
    show(4);

    for (const char* text : {"x2", "x3", "x4", "x5"}) {
        EXPECT_EQ(TextOf("GiftBox/Amount"), text);
        TapAndWait(1);
    }
    EXPECT_THAT(closed, ElementsAre(2, 3, 4, 5));
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Drive::CanTap("TopBar/Settings"));
}

TEST_F(RevealTest, AnEntryThatNamesTheWrongBoxPlaysOnTheOrdinaryOne) {
    Grant("pibble_1", 1, false);
    reward_.Currencies["hard"] = 3;
    const auto populate = [this](PraloRevealPanel& panel) {
        // Nonsense names no box at all, while FreeBox exists but is used for currencies, not
        // creatures. Both must fall back to the ordinary box instead of leaving the reward unseen.
        panel.Populate(&reward_, {}, {{"hard", "Nonsense"}, {"pibble", "FreeBox"}});
    };
    PanelsEvents::ShowPanel("RevealPanel", PanelBehavior::ClearStack, WithPanel<PraloRevealPanel>(populate),
                            {}, 2);
    game_.Wait(1);
    EXPECT_EQ(TextOf("GiftBox/Amount"), "x3");
    TapAndWait(1);
    // The second tap opens the creature's box, which takes longer than a currency to reach its
    // nameplate.
    TapAndWait(2.5);
    EXPECT_EQ(TextOf("Nameplate/Name"), "Mossle");
}

TEST_F(RevealTest, TheBoxThatOpensIsTheOneOnTheIcon) {
    const std::pair<const char*, const char*> boxes[] = {{"item_icon_box_wood", "WoodenBox"},
                                                         {"icon_lootbox_silver", "SilverBox"},
                                                         {"icon_lootbox_gold", "GoldenBox"}};
    Grant("pibble_1", 1, false);
    for (const auto& [icon, box] : boxes) {
        // The same reward is shown each time, so the icon passed in is all that can change the
        // box.
        RewardUtils::ShowRevealPanel(reward_, {}, PanelBehavior::ClearStack, icon);
        game_.Wait(1);
        EXPECT_EQ(FindNamed(box).size(), 1U) << box;
        // Without closing it the next reward would wait in line and its box would not be found.
        CloseReveal();
    }
}

TEST_F(RevealTest, ACurrencyIsCountedInWhenItsIconsArrive) {
    const std::string label = "Balances/Gems/Label";
    const int before = Balance("hard");
    // The balance rises as soon as the transaction is applied. Without this the label could follow
    // it at once, and the check that it waits for the icons would fail.
    TopHud::Instance()->DisableAllAutoUpdate();
    CurrencyTransaction gems;
    gems.CurrencyKey = "hard";
    gems.Amount = 25;
    reward_ = gems.ApplyTransaction("Test", true);
    Show();

    game_.Wait(0.2);
    // This tap comes at 0.2 seconds and is ignored. The next comes at 0.8 seconds and closes the
    // panel.
    TapAndWait(0.6);
    ASSERT_TRUE(IsOpen()) << "a tap in the first half second does not go on";

    TapAndWait(0.4);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closings_, 1);
    EXPECT_FALSE(FindNamed("FlyingResourceSubParticle").empty());
    // The panel is gone and the icons are under way, but the label still shows the old number
    // although the player already owns the 25.
    EXPECT_EQ(TextOf(label), std::to_string(before));

    game_.Wait(1);
    EXPECT_EQ(TextOf(label), std::to_string(before + 25));
    EXPECT_TRUE(FindNamed("FlyingResourceSubParticle").empty());
    game_.Wait(2);
    EXPECT_EQ(FlyingResourceHandler::Instance()->Owner().ChildCount(), 0) << "the flight is back in the pool";
}

TEST_F(RevealTest, NothingFliesWithoutATarget) {
    const auto handler = FlyingResourceHandler::Instance();
    // An empty key and a key without a place on the screen are both refused before anything is
    // taken from the pool, so the handler has no children afterwards.
    EXPECT_FALSE(handler->Run("", *handler->GetRect()));
    EXPECT_FALSE(handler->Run("marbles", *handler->GetRect()));
    EXPECT_TRUE(game_.Logged("Rect transform for 'marbles' resource key not found"));
    EXPECT_EQ(handler->Owner().ChildCount(), 0);
}

TEST_F(RevealTest, LinesAreHeadedByTheClassThatWasAskedNotByItsHelpers) {
    // A speed-up without a text of its own makes the panel log the first of the four lines; the
    // three calls further down cause the others.
    reward_.CustomResult["speedup"] = 1;
    Show();
    game_.Wait(1);
    EXPECT_FALSE(FlyingResourceHandler::Instance()->TryGetTargetRectTransform("marbles"));
    EXPECT_EQ(CostExtension::Localized(nullptr, false, 100, true), "");
    EXPECT_FALSE(TransactionResultModelExtension::GetCurrencyLocalizationForLootbox(&reward_, "hard"));

    for (
        const char* line :
        {"PraloRevealPanel :: Missing custom localization for the speed up reveal dialog",
         "FlyingResourceHandler :: Unable to get target transform. Rect transform for 'marbles' resource key "
         "not found",
         "CostExtension :: Unable to the localized cost. Null source cost instance",
         "TransactionResultModelExtension :: Unable to get currency localization from the transaction result "
         "model. Currency 'hard' key not found."}) {
        EXPECT_TRUE(game_.Logged(line)) << line;
    }
    // Two of the four lines are also named to ExpectError; the other two are checked by Logged
    // alone.
    game_.ExpectError("Missing custom localization");
    game_.ExpectError("Unable to get currency localization");
}

TEST_F(RevealTest, ABoxShowsEachCreatureInTurnAndCanBeUsedAgain) {
    // These 2 cards are owned but never shown, since the loop clears reward_ before its first
    // round. They are why the first bar starts at 2 and the second at 2 + 3 = 5.
    Grant("pibble_8", 2, false);
    for (const int cardsBefore : {2, 5}) {
        reward_ = {};
        Grant("pibble_8", 3, false);
        // Marks the creature as new again in each round, although from the second on the player
        // already has it, so both rounds run alike.
        Grant("pibble_9", 1, true);
        Show();
        game_.Wait(1);

        TapAndWait(3.5);
        // Aurelle is pibble_9, which comes first because it is new. The 3 cards left are those of
        // pibble_8.
        EXPECT_EQ(TextOf("Nameplate/Name"), "Aurelle");
        EXPECT_TRUE(SeesText("New Pibble!"));
        EXPECT_EQ(TextOf("CardsLeft/Label"), "3");
        // Being shown is what takes the mark away, not the closing of the panel.
        EXPECT_FALSE(IsNew("pibble_9"));
        EXPECT_FALSE(SeesText("Tap to continue"));
        game_.Wait(1);

        TapAndWait(1.1);
        // The bar first shows the old count and then fills: 2 to 5 in the first round, 5 to 8 in
        // the second.
        EXPECT_THAT(TextOf("Info/Bar/Label"), testing::StartsWith(fmt::format("{}/", cardsBefore)));
        game_.Wait(1.4);
        EXPECT_THAT(TextOf("Info/Bar/Label"), testing::StartsWith(fmt::format("{}/", cardsBefore + 3)));
        EXPECT_EQ(TextOf("Nameplate/Pulled/Label"), "x3");
        EXPECT_FALSE(SeesText("New Pibble!"));
        // With the last creature there are no cards left to count and nothing left to skip, so
        // both elements must be gone.
        EXPECT_TRUE(FindNamed("CardsLeft").empty());
        EXPECT_TRUE(FindNamed("RevealPanel/Skip").empty());

        TapAndWait(0.5);
        EXPECT_FALSE(IsOpen());
    }
    EXPECT_EQ(closings_, 2);
}

TEST_F(RevealTest, EagerTapsHurryABoxButPassOverNoCreature) {
    Grant("pibble_7", 1, true);
    Grant("pibble_8", 1, true);
    Grant("pibble_1", 1, false);
    Show();

    std::vector<std::string> seen;
    int taps = 0;
    // The limit of 200 taps ends the loop if the panel never closes, and the check below then
    // fails instead of the test hanging.
    for (; closings_ == 0 && taps < 200; ++taps) {
        TapAndWait(0.05);
        const std::string name = TextOf("Nameplate/Name");
        // A name is noted when it differs from the last one, so a creature that stays for several
        // taps counts once, and moments without a nameplate are left out.
        if (!name.empty() && (seen.empty() || seen.back() != name)) seen.push_back(name);
    }
    EXPECT_THAT(seen, ElementsAre("Swirla", "Nimbo", "Mossle"));
    // Sixty taps with 0.05 seconds after each are about three seconds of waiting.
    EXPECT_LT(taps, 60) << "unhurried, the three take over ten seconds";
}

TEST_F(RevealTest, TheMixersPibbleIsShownRunningItRatherThanWithABonusItNeverGives) {
    Grant("drubbelo", 1, true);
    Grant("pibble_5", 1, true);
    Show();
    game_.Wait(1);
    // Keyed by name, because the test does not care which of the two new creatures comes first.
    std::map<std::string, std::string> gifts;
    for (int creature = 0; creature < 2; ++creature) {
        TapAndWait(4.5);
        gifts[TextOf("Nameplate/Name")] = TextOf("Info/Bonus/Label");
    }
    EXPECT_EQ(gifts["Drubbelo"], "Runs the mixer for you");
    EXPECT_EQ(gifts["Embra"], "Output bonus x3");

    reward_ = {};
    // The second round goes through the summary, which has its own, shorter labels for the same
    // two kinds of gift.
    Grant("drubbelo", 1, true);
    Grant("pibble_6", 1, true);
    Show();
    game_.Wait(1);
    TapAndWait(4.5);
    game_.Tap("RevealPanel/Skip");
    game_.Wait(1);
    std::vector<std::string> labels;
    for (const auto* cell : FindNamed("Summary/Cell/Bar/Label"))
        labels.push_back(cell->Get<Text>()->GetText());
    EXPECT_THAT(labels, testing::UnorderedElementsAre("Mixer", "x3"));
    EXPECT_EQ(FindNamed("Summary/Cell/Full").size(), 0U) << "neither has the cards of a level to buy";
}

TEST_F(RevealTest, SkippingShowsASummaryOfEveryCreature) {
    Grant("pibble_7", 1, true);
    Grant("pibble_8", 1, true);
    Grant("pibble_1", 4, false);
    Show();
    game_.Wait(1);
    TapAndWait(4.5);
    // One creature has been shown and pibble_8 is still to come, so its mark must be untouched.
    ASSERT_TRUE(IsNew("pibble_8"));

    game_.Tap("RevealPanel/Skip");
    game_.Wait(1);
    EXPECT_EQ(FindNamed("Summary/Cell").size(), 3U);
    // The four cards of pibble_1, not the total of six.
    EXPECT_EQ(TextOf("Summary/Pulled/Label"), "x4");
    // Skipping counts as having seen every creature, or pibble_8 would be announced as new again
    // later.
    EXPECT_FALSE(IsNew("pibble_8"));

    TapAndWait(0.5);
    EXPECT_EQ(closings_, 1);
}

}  // namespace
