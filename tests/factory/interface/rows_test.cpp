/*
 * Works the station rows of a real floor, by taps on named elements or by clicking a button object
 * directly, and compares the rows with the state of the stations and the points. A test opens a
 * level, brings points and stations to a known state, acts, and reads the row again through Row
 * and Overlay, which look the element up on every call. The fixture's Tap waits for the interface
 * to come to rest. Game().Tap is used without that wait where points are compared exactly or where
 * the next press must follow at once.
 */
#include <fmt/format.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/inspection.h"
#include "engine/ui/slider.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/helpers/behaviour_extension.h"
#include "game/factory/rows/generator_purchase_amount_handler.h"
#include "interface_test.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"
#include "tools/drive/sight.h"

namespace {

class RowsTest : public InterfaceTest {
protected:
    // A start button that is not offered is recognised by a horizontal scale of zero, so being
    // active says nothing here. Only the base slot, index 0, is looked at.
    static bool OffersStart(int station) {
        return Overlay(station).GenerateButton->GetTransform().LocalScale().x > 0;
    }
    static double SlotPrice(int station, int slot) {
        return static_cast<double>(Stations().GetMachineModel(Name(station))->SlotCosts.at(slot));
    }
};

TEST_F(RowsTest, OnlyTheNextStationIsOfferedAndOneWithoutAPriceIsFree) {
    Open(2);
    EXPECT_EQ(Level(0), 1);
    EXPECT_FALSE(Row(1).UnlockButton->IsInteractable());
    EXPECT_FALSE(Row(2).UnlockButton->IsActiveAndEnabled());

    Stations().GetGeneratorByName(Name(1))->UnlockCost = nullptr;
    // The price was taken out of the model directly, so the rows have to be told to refresh before
    // the tap.
    PraloGeneratorGridItem::OnRefreshGeneratorGridItem.Raise("");
    const double before = Points();
    Game().Tap("Build");
    EXPECT_EQ(Level(1), 1);
    EXPECT_EQ(Stations().GetMachineUnlockedSlots(Name(1)), 1);
    EXPECT_EQ(Points(), before);
    EXPECT_TRUE(Row(1).BuyButton->IsActiveAndEnabled());
    EXPECT_TRUE(Row(2).UnlockButton->IsActiveAndEnabled());
}

TEST_F(RowsTest, MaxBuysRankByRankAndStopsAtTheHighestLevel) {
    Open(0);
    Earn(1e30);
    Tap("Upgrade");
    EXPECT_EQ(Level(0), 2);

    Tap("PurchaseSwitch");
    // Must be read before the tap, which changes the distance. If 8 levels are missing at level 2,
    // one tap on max has to end at 10.
    const int nextRank = 2 + Stations().GetAmountOfGeneratorsUntilNextRank(Name(0));
    Tap("Upgrade");
    EXPECT_EQ(Level(0), nextRank);

    Buy(1);
    for (int station : {0, 1}) {
        // The limit of 30 taps ends the loop even if the button never goes dead. The checks below
        // then fail instead of the test hanging.
        for (int taps = 0; taps < 30 && Row(station).BuyButton->IsInteractable(); ++taps)
            Row(station).BuyButton->Click();
        EXPECT_TRUE(Row(station).MaxAmountLabel->IsActiveAndEnabled());
        EXPECT_FALSE(Row(station).CostAmountLabel->IsActiveAndEnabled());
        EXPECT_EQ(Row(station).RankUpProgressBar->BarFill->Value(), 1);
    }
    // The base station has a maximum of its own, which is why a second station was bought and
    // raised as well.
    EXPECT_EQ(Level(0), Stations().GetMaxAmountOfBaseGenerators());
    EXPECT_EQ(Level(1), Stations().GetMaxAmountOfGenerators());
}

TEST_F(RowsTest, OnMaxTheBuyButtonSaysHowManyLevelsATapBuys) {
    Open(2);
    Buy(1);
    const std::string oven = Name(1);
    // A hidden badge may still hold old text, so its label counts only while the badge and all its
    // parents are active.
    const auto shownCount = [] {
        const PraloGeneratorGridItem& row = Row(1);
        return row.PurchaseCountBadge->ActiveInHierarchy() ? row.PurchaseCountLabel->GetText() : "none";
    };
    // Emptying the balance first keeps the second amount exact. After 1e30, a correction by the
    // difference could lose a small price to rounding.
    const auto setPoints = [](double points) {
        Earn(-Points());
        Earn(points);
    };

    setPoints(1e30);
    EXPECT_EQ(shownCount(), "none") << "one level at a time";
    Tap("PurchaseSwitch");
    EXPECT_EQ(shownCount(), fmt::format("x{}", Stations().GetAmountOfGeneratorsUntilNextRank(oven)));
    // The balance now pays for exactly two levels. Nothing waits between this and the check, so
    // the badge has to follow the points at once.
    setPoints(Stations().GetGeneratorUpgradeCost(oven, 2)->Amount);
    EXPECT_EQ(shownCount(), "x2") << "as many as the points pay for";

    setPoints(1e30);
    for (int taps = 0; taps < 30 && Row(1).BuyButton->IsInteractable(); ++taps) Row(1).BuyButton->Click();
    EXPECT_EQ(shownCount(), "none") << "at the highest level";
}

// A sale while the finger is on the button changes neither what it says nor what the tap buys.
TEST_F(RowsTest, OnMaxATapBuysWhatTheBadgeSaidWhenTheFingerCameDown) {
    Open(2);
    Buy(1);
    const std::string oven = Name(1);
    Tap("PurchaseSwitch");
    Earn(-Points());
    Earn(Stations().GetGeneratorUpgradeCost(oven, 2)->Amount);
    ASSERT_EQ(Row(1).PurchaseCountLabel->GetText(), "x2");

    const int before = Level(1);
    // The press lasts 0.5 seconds: the points arrive at 0.1, the label is read at 0.3 and the
    // finger lifts at 0.5. With 1e30 points a fresh count would no longer be 2, so both the label
    // and the purchase must use the count taken at the press.
    BehaviourExtension::DelayedCallInSeconds(&Row(1), [] { Earn(1e30); }, 0.1F);
    std::string shownWhilePressed;
    BehaviourExtension::DelayedCallInSeconds(
        &Row(1), [&] { shownWhilePressed = Row(1).PurchaseCountLabel->GetText(); }, 0.3F);
    Game().Hold(Drive::TapPoint("PraloGeneratorGridItem/Upgrade"), 0.5);
    EXPECT_EQ(shownWhilePressed, "x2");
    EXPECT_EQ(Level(1), before + 2);
    EXPECT_NE(Row(1).PurchaseCountLabel->GetText(), "x2")
        << "after the tap it offers what the points pay for";
}

TEST_F(RowsTest, ThePurchaseAmountIsKeptAndANonsensicalOneMeansOneLevel) {
    Open(0);
    Tap("PurchaseSwitch");
    Restart();
    EXPECT_TRUE(Sees("MaxChosen"));

    // The index is set past the switch and has to survive neither the restart nor the purchase
    // count: the switch shows one, and the handler answers 1.
    GeneratorPurchaseAmountHandler::Instance()->SetCurrentIndex(7);
    Restart();
    EXPECT_TRUE(Sees("OneChosen"));
    EXPECT_EQ(GeneratorPurchaseAmountHandler::Instance()->GetPurchaseAmountForGenerator(Name(0)), 1);
}

TEST_F(RowsTest, SlotsAreBoughtInOrderAndPaidOnce) {
    Open(2);
    // Stops the sales that would otherwise add points, since the price is checked below to the
    // exact amount.
    Stations().DeautomateGeneration(Name(0));
    Belt().ClearActiveBelt(true);
    EXPECT_FALSE(Sees("Affordable"));
    // The points cover both slots, yet only slot 1 may be marked. Slot 2 is held back by the
    // order, not by its price.
    Earn(SlotPrice(0, 1) + SlotPrice(0, 2));
    Game().Wait(0.5);
    EXPECT_TRUE(Overlay(0, 1).UnlockIndicator->ActiveSelf());
    EXPECT_FALSE(Overlay(0, 2).UnlockIndicator->ActiveSelf());

    Tap("OpenSlot");
    Game().Tap(Vec2{270, 300});
    Game().Wait(0.6);
    EXPECT_FALSE(Sees("SlotOffer")) << "a touch on the floor closes the offer";

    Tap("OpenSlot");
    const double before = Points();
    Game().Tap("BuySlot");
    // A second press on the slot just bought. The balance still covers slot 2, so a press that was
    // not ignored could be paid for and would show up as a third slot or a lower balance.
    Overlay(0, 1).UnlockButton->Click();
    EXPECT_EQ(Stations().GetMachineUnlockedSlots(Name(0)), 2);
    EXPECT_EQ(Points(), before - SlotPrice(0, 1));
    EXPECT_TRUE(Overlay(0, 2).UnlockIndicator->ActiveSelf());
}

TEST_F(RowsTest, ASlotOfferLeavesEveryStationCardClearOnEveryFloor) {
    for (int level = 0; level < 8; ++level) {
        Open(level);
        for (int station = 1; station < std::ssize(Belt().MachinesData); ++station) Buy(station);
        for (int station = 0; station < std::ssize(Belt().MachinesData); ++station) {
            const std::string name = Name(station);
            // Slot 0 is the base slot and is never offered for sale, so the offers start at 1.
            for (int slot = 1; slot < ConveyorBelt::GetMachineMaxSlots(name); ++slot) {
                SCOPED_TRACE(fmt::format("level {}, station {}, slot {}", level, station, slot));
                // The floor view only ever pans up and down.
                MainCamera::Instance()->CenterOnPosition({0, Machine(station).GetTransform().Position().y});
                Game().Wait(0.2);
                Overlay(station, slot).OpenUnlockPanel();
                Game().Wait(0.6);
                EXPECT_EQ(Drive::Overlap("SlotOffer", "Side/Card"), "");
                Overlay(station, slot).CloseUnlockPanel();
                // Unlocks the slot without paying, so that the following one is next in order when
                // the loop comes to it.
                Stations().UnlockGeneratorSlot(name);
            }
        }
    }
}

struct Shape {
    Vec2 Screen;
    bool Notch = false;
};

class NextSiteTest : public RowsTest, public testing::WithParamInterface<Shape> {
protected:
    /// The site, its caption and its price, clear of what covers the top and the bottom of the floor.
    static void ExpectInSight(int station) {
        const auto cards = Engine::Inspection::VisibleBounds(*Drive::FindNamed("TaskBar/Front/Cards").at(0));
        // A failed ASSERT leaves only this helper. The calling test goes on with its next station.
        ASSERT_TRUE(cards);
        // Screen heights grow upwards here. This becomes the highest upper edge among the covers
        // at the bottom: edges at 60 and 130 leave 130, and the site must lie above that and below
        // the cards.
        float bottom = 0;
        for (const std::string_view cover :
             {"TopBar", "TaskBar/Front/Cards", "SideButtons", "PurchaseAmount", "NavigationBar"}) {
            // A cover that this floor does not show cannot hide anything.
            if (Drive::FindNamed(cover).empty()) continue;
            for (const std::string_view part : {"Sign/Caption", "Sign/Build"}) {
                EXPECT_EQ(Drive::Overlap(part, cover), "");
            }
            if (cover != "TopBar" && cover != "TaskBar/Front/Cards") {
                bottom =
                    std::max(bottom, Engine::Inspection::VisibleBounds(*Drive::FindNamed(cover)[0])->Max.y);
            }
        }
        const auto& site = Machine(station).BuildPlatformSpriteRenderer;
        ASSERT_TRUE(site->IsActiveAndEnabled());
        const float y = MainCamera::Instance()->Camera->WorldToScreen(site->GetTransform().Position()).y;
        EXPECT_LT(y, cards->Min.y);
        EXPECT_GT(y, bottom);
    }
};

// Wherever the next station can be built, its site, caption and price are in sight on the view that the
// floor opens on, and again once the station before it has been built.
TEST_P(NextSiteTest, TheNextBuildingSiteIsInSightOnEveryFloor) {
    const auto [screen, notch] = GetParam();
    for (const bool fair : {false, true}) {
        for (int level = 0; level < (fair ? 3 : 8); ++level) {
            fair ? OpenFair(level, screen) : Open(level, screen);
            if (notch) {
                // The notch is set on a running game, so the restart lets the floor open with it
                // in place.
                Game().Notch(44, 24);
                Restart();
            }
            for (int next = 1; next < std::ssize(Belt().MachinesData); ++next) {
                const std::string where =
                    fmt::format("{} {}, station {}", fair ? "fair" : "level", level, next);
                // Station 0 is owned from the start, so the first site has no purchase before it.
                // For station 3, station 2 is bought and the view checked as it stands, then
                // checked again after a restart.
                if (next > 1) {
                    SCOPED_TRACE(where + ", just after the one before it was built");
                    Buy(next - 1);
                    Game().Wait(1.2);
                    ExpectInSight(next);
                }
                SCOPED_TRACE(where + ", on the first view");
                Restart();
                ExpectInSight(next);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, NextSiteTest,
                         testing::Values(Shape{{540, 960}}, Shape{{432, 960}, true}, Shape{{720, 960}}),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             // Gives names such as 432x960Notched. Whole floats print without a
                             // decimal point, which a test name could not contain.
                             return fmt::format("{}x{}{}", shape.param.Screen.x, shape.param.Screen.y,
                                                shape.param.Notch ? "Notched" : "");
                         });

TEST_F(RowsTest, AForcedClearLeavesOnlyTheBaseSlotItsButton) {
    Open(0);
    Buy(1);
    Tap("Generate");
    EXPECT_FALSE(OffersStart(0));
    ASSERT_TRUE(Until([] { return OffersStart(1); }));
    // Starts a second cycle while the first product waits at station 1, so that the clear meets
    // both a running cycle and a waiting product.
    Game().Tap("Generate");
    ASSERT_TRUE(Stations().GetSlot(Name(0), 0)->IsGenerating());

    Belt().ClearActiveBelt(true);
    Game().Wait(0.5);
    EXPECT_TRUE(OffersStart(0));
    EXPECT_FALSE(OffersStart(1));
    EXPECT_FALSE(Sees("PraloSlotGridItem/Progress"));
}

TEST_F(RowsTest, ACycleThatOutlastsARestartIsNotOfferedAgainUntilItEnds) {
    Open(0);
    Tap("Generate");
    Restart();
    // The cycle started before the restart is still running, so the button must stay away until it
    // ends.
    EXPECT_FALSE(OffersStart(0));
    EXPECT_TRUE(Until([] { return OffersStart(0); }));
}

}  // namespace
