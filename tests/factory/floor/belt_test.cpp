/*
 * Plays the real game through the FloorTest driver and checks what the belt does with pralos from
 * the base station to the sale. Tests buy stations, start slots by hand or automate them, let game
 * time pass, and compare points, counters and scene objects with what the stations should have
 * yielded. A pralo is worth the sum of the outputs of the stations that worked on it, and most
 * price checks rest on that sum. Handlers on the static production events collect sales as they
 * happen, so they have to be subscribed before the sale they wait for.
 */
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/animation/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "floor_test.h"
#include "game/factory/belt/fumbo_store.h"
#include "game/factory/belt/scanner_floating_text_manager.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/generators/pralo_resource_generator_manager.h"
#include "game/factory/machines/pralo_follow_bone.h"
#include "game/factory/progression/progression_keys.h"
#include "game/factory/progression/progression_manager.h"
#include "tools/drive/sight.h"

namespace {

using Production = PraloResourceGeneratorManager;

// Components that are inactive or disabled are left out, so an object that is hidden but still in
// the scene counts as gone.
template <class T>
int CountShown() {
    return static_cast<int>(
        std::ranges::count_if(Scenes::Root().GetAllInChildren<T>(), &T::IsActiveAndEnabled));
}

class BeltTest : public FloorTest {
protected:
    // What one pralo gains at that station. Tests compare points with sums of these by exact
    // equality, so the arguments have to match what a plain, unboosted cycle pays.
    static double Output(int station) {
        return Stations().GetGeneratorProductionPerInterval(*Stations().GetGeneratorByName(Name(station)), 1,
                                                            false);
    }
    /// Has the base station of level 0 put one pralo on the belt.
    void MakeDough() {
        // Two waits are needed: the first sees the pralo appear in the slot, the second sees it
        // leave for the belt. With the second alone the method could return before anything was
        // made, and with the first alone a following call would find the slot still occupied.
        Slot(0).TryGenerate();
        ASSERT_TRUE(Until([] { return Slot(0).HasProduct(); }));
        ASSERT_TRUE(Until([] { return !Slot(0).HasProduct(); }));
    }
    /// A product that two hold is in here twice.
    static std::vector<ConveyorBelt::ProductPtr> Unsold() {
        // Joins the belt's own list with what the slots hold and keeps duplicates on purpose: the
        // hour-long test finds a pralo with two holders by comparing this list with a set of it.
        std::vector<ConveyorBelt::ProductPtr> held = Belt().Products();
        for (const auto& place : Belt().MachinesData) {
            for (const auto& slot : place.Slots) {
                if (slot.Slot && slot.Slot->HasProduct()) held.push_back(slot.Slot->HeldProduct());
            }
        }
        // A pralo that has been paid for may still be listed for a while. Dropping it here keeps
        // it from being counted both as sold and as unsold.
        std::erase_if(held, [](const auto& product) { return product->CashedIn; });
        return held;
    }
};

TEST_F(BeltTest, ReachesTheNextStationAndKeepsTheScannerBehindTheLastBought) {
    Open(2);
    // One row for each number of stations bought. With one station the belt ends at cell 13 and
    // the scanner is at 5; the second purchase moves them to 19 and 11; the third moves the
    // scanner alone, to 17.
    const struct {
        int End, Scanner;
    } stages[] = {{13, 5}, {19, 11}, {19, 17}};
    for (int bought = 1; bought <= 3; ++bought) {
        SCOPED_TRACE(bought);
        // The base station is there from the start, so the first round buys nothing and round 2
        // buys station 1.
        if (bought > 1) Buy(bought - 1);
        const auto [end, scanner] = stages[bought - 1];
        EXPECT_EQ(Belt().LastActiveCell(), end);
        EXPECT_EQ(Belt().ScannerIndex, scanner);
        EXPECT_EQ(Scenes::FindFirst<FumboStore>()->GetTransform().Position(),
                  Belt().BeltCells[end].CellTransform->Position());
        // Pieces past the last active cell are hidden. Those before the scanner scroll at half the
        // speed of the rest, 3.77 against 7.54 times BeltSpeed.
        for (const auto& piece : Belt().BeltRenderers) {
            EXPECT_EQ(piece.Renderer->IsActiveAndEnabled(), piece.Index <= end);
            EXPECT_FLOAT_EQ(piece.Renderer->ScrollSpeed(),
                            Belt().BeltSpeed * (piece.Index < scanner ? 3.77F : 7.54F));
        }
        // With one station bought, station 0 shows its machine, station 1 its building platform
        // and station 2 neither: the platform is offered for the next purchase alone.
        for (int station = 0; station < 3; ++station) {
            EXPECT_EQ(Machine(station).MachineSkeleton->IsActiveAndEnabled(), station < bought);
            EXPECT_EQ(Machine(station).BuildPlatformSpriteRenderer->IsActiveAndEnabled(), station == bought);
        }
    }
}

TEST_F(BeltTest, EveryLevelIsLaidOutInOrderAndSellsAPraloThatAllItsStationsWorkedOn) {
    for (int level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        // A slot that shares a cell, or lies before the station that feeds it, would never be offered a
        // pralo.
        int previousCell = -1;
        // The previous cell is carried over from station to station, so the order is checked along
        // the whole belt and not just inside one machine. Starting from -1 lets the first slot lie
        // on cell 0. Slots on cells 5, 7, 7 would fail at the third, where 7 is not greater than
        // 7.
        for (int station = 0; station < std::ssize(Belt().MachinesData); ++station) {
            const auto& place = Belt().MachinesData[station];
            EXPECT_EQ(place.Index, station);
            // There must be a place on the belt for as many slots as the station can ever unlock.
            EXPECT_GE(std::ssize(place.Slots), ConveyorBelt::GetMachineMaxSlots(place.GeneratorName));
            for (const auto& slot : place.Slots)
                EXPECT_GT(slot.BeltIndex, std::exchange(previousCell, slot.BeltIndex));
        }
        BuyEverything();
        double fullPrice = 0;
        // A pralo that every station worked on sells for the sum of their outputs.
        for (const auto& place : Belt().MachinesData) fullPrice += Output(place.Index);
        double best = 0;
        // The handler refers to `best`, which lives for one round of the loop, so it is subscribed
        // under an object of the same scope and not under the fixture.
        const Object listener;
        Production::OnProductCashed.Subscribe(&listener, [&](const std::string&, const std::string&,
                                                             double price) { best = std::max(best, price); });
        // A mixer that runs by itself has pralos on the belt before the other stations are bought.
        EXPECT_TRUE(Game().WaitUntil([&] { return best == fullPrice; }, 90));
        // If the wait above ran out, this reports the two prices. A best price above the full one
        // fails here as well.
        EXPECT_DOUBLE_EQ(best, fullPrice);
        EXPECT_GT(Counter(ProgressionKeys::FinishedPralies), 0);
        // Checked on each level because the next Open replaces the game, and the fixture's
        // destructor looks at the last one.
        EXPECT_THAT(Game().UnexpectedErrors(), testing::IsEmpty());
    }
}

TEST_F(BeltTest, APraloThatFindsTheSlotBusyIsSoldUnfinished) {
    Open(0);
    Buy(0);
    Buy(1);
    // The oven is manual: it takes the first pralo and keeps it, since nobody starts it. The
    // second pralo therefore passes by and is sold with the base station's output alone.
    MakeDough();
    MakeDough();
    ASSERT_TRUE(Until([] { return Points() > 0; }));
    EXPECT_EQ(Points(), Output(0));
    EXPECT_EQ(Counter(ProgressionKeys::UnfinishedPralies), 1);
    EXPECT_EQ(Counter(ProgressionKeys::FinishedPralies), 0);

    // Starting the oven releases the first pralo. With outputs of 1 and 3, the points go from 1 to
    // 1 + (1 + 3) = 5, which is twice the base output plus the oven's.
    Slot(1).TryGenerate();
    ASSERT_TRUE(Until([] { return Counter(ProgressionKeys::FinishedPralies) == 1; }));
    EXPECT_EQ(Points(), 2 * Output(0) + Output(1));
    EXPECT_TRUE(Until([] { return CountShown<StorePackage>() == 0; }));
    EXPECT_EQ(CountShown<PraloFollowBone>(), 0);
}

TEST_F(BeltTest, APackageInFlightGoesWhenTheBeltChangesAndComesBackWhole) {
    Open(0);
    Buy(0);
    MakeDough();
    ASSERT_TRUE(Until([] { return Belt().Products().empty(); }));
    // Long enough for the package to have begun to fade; the alpha check below makes sure of it,
    // as a package still at full alpha would prove nothing about the reset.
    Game().Wait(0.6);
    const StorePackage* package = Scenes::FindFirst<StorePackage>();
    ASSERT_NE(package, nullptr);
    ASSERT_LT(package->SpriteRenderer->Alpha(), 1);

    Buy(1);
    EXPECT_FALSE(package->IsActiveAndEnabled());
    // Station 1 now exists and takes the first of the two, so it is the second that gets sold and
    // needs a package. The same object has to come back, with its alpha and sorting layer restored
    // after the interrupted flight.
    MakeDough();
    MakeDough();
    ASSERT_TRUE(Until([&] { return package->IsActiveAndEnabled(); }));
    EXPECT_EQ(package->SpriteRenderer->Alpha(), 1);
    EXPECT_EQ(package->SpriteRenderer->SortingLayer(), "Generators");
}

TEST_F(BeltTest, ClearingTheBeltFromWithinASaleKeepsThatSaleAlone) {
    Open(0);
    Buy(0);
    Buy(1);
    for (int made = 0; made < 3; ++made) MakeDough();
    // All three are still unsold here, whether on the belt or in the oven, so the first sale comes
    // after the handler is in place.
    ASSERT_EQ(Unsold().size(), 3);
    // The belt is emptied while it is still in the middle of handling a sale. That sale has to be
    // paid once and the other two pralos must vanish without a price.
    Production::OnProductCashed.Subscribe(this, [] { Belt().ClearActiveBelt(true); });
    Game().Wait(20);
    EXPECT_EQ(Points(), Output(0));
    EXPECT_EQ(CountShown<PraloFollowBone>() + CountShown<StorePackage>(), 0);
}

TEST_F(BeltTest, NothingIsSoldOnceTheLevelIsAdvanced) {
    Open(0);
    Buy(0);
    MakeDough();
    ProgressionManager::OnAdvanceNextLevelStarted.Raise();
    // Ample time for the pralo on the belt to reach the scanner, had it been left there.
    Game().Wait(20);
    EXPECT_EQ(Points(), 0);
}

TEST_F(BeltTest, PricesOverTheScannerAreCapped) {
    Open(0);
    const auto texts = ScannerFloatingTextManager::Instance();
    texts->MaxAmount = 3;
    // Five calls in one go leave three children, the limit set above. After Per has passed another
    // price gets a fourth child, so the limit applies to a span of time and not to the total.
    for (const double price : {-1, 711, 712, 713, 714}) texts->ShowFloatingText(price, false);
    EXPECT_EQ(texts->Owner().ChildCount(), 3);
    Game().Wait(texts->Per + 0.1);
    EXPECT_TRUE(Drive::SeesText("713"));
    texts->ShowFloatingText(715, false);
    EXPECT_EQ(texts->Owner().ChildCount(), 4);
}

// A price shows beside the scanner where nothing that the player looks at is in the way: not the scanner, the
// sold pralos on their way to the store, the next building site, the task cards with Finish level, nor the
// tabs.
TEST_F(BeltTest, APriceLeavesInSightWhatThePlayerLooksAtOnEveryFloorAndScreen) {
    const struct {
        Vec2 Size;
        float Notch = 0;
    } screens[] = {{{540, 960}}, {{432, 960}, 44}, {{720, 960}}};
    // The arch's art around its foot, in world units.
    const Rect arch{{-0.74F, -0.61F}, {0.74F, 1.49F}};
    for (const auto& screen : screens) {
        for (int level = 0; level < 8; ++level) {
            // Each level starts a new game, so the notch has to be set again after it.
            Open(level, screen.Size);
            if (screen.Notch > 0) Game().Notch(screen.Notch, 24);
            // `next` is the station whose building site is on show. The base station is already
            // there, so nothing is bought for 1, and for 3 station 2 is bought. The last station
            // stays unbought, which keeps a site in the picture.
            for (int next = 1; next < std::ssize(Belt().MachinesData); ++next) {
                SCOPED_TRACE(fmt::format("{}x{}, level {}, station {} to build", screen.Size.x, screen.Size.y,
                                         level, next));
                if (next > 1) Buy(next - 1);
                // A purchase can move the scanner, so the camera is centred on its height again
                // each time.
                MainCamera::Instance()->CenterOnPosition({0, Belt().Scanner->Position().y});
                // Until the prices shown before the purchase have gone.
                Game().Wait(1.5);
                ScannerFloatingTextManager::Instance()->ShowFloatingText(4.93e12, false);
                int looks = 0;
                // Looks twenty times over one second, so that the label is checked along its
                // movement and not at one moment.
                for (int step = 0; step < 20; ++step) {
                    Game().Wait(0.05);
                    const auto labels = Drive::FindNamed("FloatingText/Label");
                    if (labels.empty()) continue;
                    ++looks;
                    for (const char* other :
                         {"Sign/Build", "Sign/Caption", "StorePackage", "TaskBar", "Tabs"}) {
                        // Not every floor shows all of these at each moment; one that is absent
                        // cannot be in the way.
                        if (Drive::FindNamed(other).empty()) continue;
                        EXPECT_EQ(Drive::Overlap("FloatingText/Label", other), "") << "at step " << step;
                    }
                    const Vec2 foot = Belt().Scanner->Position();
                    const Vec2 corner = OnScreen(foot + arch.Min);
                    const Vec2 other = OnScreen(foot + arch.Max);
                    // The screenshot's y runs downwards while the world's runs upwards, so the
                    // corners swap in height and have to be sorted again. At 64 pixels to the unit
                    // and a foot at (270, 480), they land at (222.64, 519.04) and (317.36,
                    // 384.64), giving a rectangle from (222.64, 384.64) to (317.36, 519.04).
                    const Rect scanner{glm::min(corner, other), glm::max(corner, other)};
                    for (const auto* label : labels) {
                        const Rect shown = Engine::Inspection::VisibleBounds(*label).value_or(Rect{});
                        // The same flip, handled by pairing the left edge with the upper one
                        // before converting.
                        const Rect onShot{Drive::Flipped({shown.Min.x, shown.Max.y}),
                                          Drive::Flipped({shown.Max.x, shown.Min.y})};
                        EXPECT_TRUE(onShot.Intersection(scanner).IsEmpty())
                            << "a price at " << onShot.Center().x << " " << onShot.Center().y
                            << " over the scanner";
                    }
                }
                // Without this a price that never appeared would pass, since steps without a label
                // are skipped.
                EXPECT_GT(looks, 10);
            }
        }
    }
}

TEST_F(BeltTest, AnHourOfThreeAutomatedStationsLosesNothingAndStopsGrowing) {
    Open(2);
    BuyEverything();
    const std::string base = Name(0);
    int made = 0;
    int sold = 0;
    double produced = 0;
    double sales = 0;
    std::map<std::pair<std::string, int>, int> cycles;
    const auto collected = [&](const std::string& station, int slot, double output) {
        // A pralo begins at the base station, so its cycles alone count pralos, while the output
        // of any station adds to the value produced.
        made += station == base ? 1 : 0;
        produced += output;
        ++cycles[{station, slot}];
    };
    Production::OnGeneratorSlotCollected.Subscribe(this, collected);
    Production::OnProductCashed.Subscribe(this, [&](const std::string&, const std::string&, double price) {
        ++sold;
        sales += price;
    });

    const auto objectCount = [] { return Scenes::Root().GetAllInChildren<Transform>().size(); };
    // The object count is taken after a quarter of an hour, when pools have had time to fill, and
    // has to be the same at the end.
    std::size_t settled = 0;
    for (int second = 1; second <= 3600; ++second) {
        Game().Wait(1);
        const auto unsold = Unsold();
        ASSERT_EQ(std::set(unsold.begin(), unsold.end()).size(), unsold.size()) << "held twice at " << second;
        // Two balances are struck each second: pralos made equal those sold plus those unsold, and
        // value produced equals sales plus the amounts still carried. With outputs 1 and 3, a
        // pralo leaving the second station stands for 1 made and 4 produced, first as an unsold
        // amount of 4, then as a sale of 4.
        ASSERT_EQ(sold + std::ssize(unsold), made) << "at " << second;
        double inProgress = 0;
        for (const auto& product : unsold) inProgress += product->Amount;
        ASSERT_DOUBLE_EQ(sales + inProgress, produced) << "at " << second;
        if (second == 900) settled = objectCount();
    }
    EXPECT_GT(sold, 3000);
    EXPECT_DOUBLE_EQ(Points(), sales);
    EXPECT_EQ(Counter(ProgressionKeys::FinishedPralies) + Counter(ProgressionKeys::UnfinishedPralies), sold);
    EXPECT_EQ(objectCount(), settled);
    // Every slot that was bought keeps working, not only the first of each station.
    for (const auto& place : Belt().MachinesData) {
        // A slot that never reported has no entry in the map, and the lookup then creates one with
        // 0, so it fails the check like a slow one.
        for (int slot = 0; slot < Stations().GetMachineUnlockedSlots(place.GeneratorName); ++slot)
            EXPECT_GT((cycles[{place.GeneratorName, slot}]), 100) << place.GeneratorName << " slot " << slot;
    }
}

}  // namespace
