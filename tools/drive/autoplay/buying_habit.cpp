// How the automatic player spends its points: like a person, by a rough feeling for what is worth its price.
// It buys the offer whose price weighs least, and saves up when it cannot pay for that one.
#include <algorithm>
#include <vector>

#include "engine/ui/button.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/rows/generator_purchase_amount_handler.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "game/factory/rows/pralo_generator_slot_grid_item.h"
#include "game/factory/rows/pralo_generators_dialog.h"
#include "game/factory/station_dialog/station_open_button.h"
#include "game/meta/tasks/generator_tasks.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/tasks/tasks_manager.h"
#include "tools/drive/autoplay/habits.h"

namespace Drive {
namespace {

// What a price weighs, where a level of the station that earns most weighs 1.
constexpr double AutomationWeight = 0.05;
constexpr double NewStationWeight = 0.15;
constexpr double SlotWeight = 0.2;
constexpr double TaskWeight = 0.5;
constexpr double BaseLevelWeight = 1.5;

// Offers are ranked by Price times Weight, the smallest first, so a weight below 1 favours an
// offer. A new station at 1000 counts as 1000 * 0.15 = 150 and goes ahead of a level at 200 that
// weighs 1.
struct Offer {
    double Price = 0;
    double Weight = 1;
    /// The next thing to tap on the way to it.
    const GameObject* Button = nullptr;
};

using Offers = std::vector<Offer>;

double Output(const GeneratorItemModel& station) {
    const auto stations = PraloGeneratorManager::Instance();
    return stations->GetGeneratorProductionPerInterval(station, stations->GetGeneratorAmount(station.Name),
                                                       false);
}

bool TaskAsksForLevels(const std::string& station) {
    // Tasks of other kinds fail the cast and are passed over, as is an upgrade task that names no
    // "Generator".
    return std::ranges::any_of(TasksManager::Instance()->ActiveTasks(), [&](const auto& task) {
        const auto* upgrade = dynamic_cast<const UpgradeGeneratorTaskModel*>(task.get());
        return upgrade != nullptr && !upgrade->IsComplete() && upgrade->Data.contains("Generator") &&
               upgrade->FillsRequirement(station);
    });
}

double LevelWeight(const std::string& station) {
    const auto stations = PraloGeneratorManager::Instance();
    // The order matters: a base station that a task asks for weighs 0.5, not 1.5. For the others
    // the weight is the best output over their own: 300 against 60 gives 5, and 300 against 10 is
    // held at 20.
    if (TaskAsksForLevels(station)) return TaskWeight;
    if (stations->IsBaseGenerator(station)) return BaseLevelWeight;
    double best = 0;
    for (const auto& other : stations->GetCurrentLevelGenerators()) best = std::max(best, Output(*other));
    return std::min(best / Output(*stations->GetGeneratorByName(station)), 20.0);
}

void OfferStation(const PraloGeneratorGridItem& row, Offers& offers) {
    const auto cost = PraloGeneratorManager::Instance()->GetGeneratorUnlockCost(row.GeneratorName());
    offers.push_back(
        {dynamic_cast<const ResourceCost&>(*cost).Amount, NewStationWeight, &row.UnlockButton->Owner()});
}

void OfferLevel(const PraloGeneratorGridItem& row, Offers& offers) {
    const auto stations = PraloGeneratorManager::Instance();
    const std::string station = row.GeneratorName();
    if (stations->IsGeneratorAtMax(station)) return;
    const int levels = GeneratorPurchaseAmountHandler::Instance()->GetPurchaseAmountForGenerator(station);
    // Price is the total for the batch, since that is what must be paid; dividing the weight by
    // `levels` ranks by the price of one level. Ten levels for 5000 at weight 2 score 5000 * 0.2 =
    // 1000, the same as one level for 500.
    offers.push_back({stations->GetGeneratorUpgradeCost(station, levels)->Amount,
                      LevelWeight(station) / levels, &row.BuyButton->Owner()});
}

void OfferSlot(const PraloGeneratorGridItem& row, Offers& offers) {
    const auto stations = PraloGeneratorManager::Instance();
    // The number of open slots is also the index of the next one: with 2 open, index 2 is the
    // third slot.
    const int next = stations->GetMachineUnlockedSlots(row.GeneratorName());
    if (next >= std::ssize(row.SlotGridItems())) return;
    const PraloGeneratorSlotGridItem& slot = *row.SlotGridItems()[next];
    const auto price =
        static_cast<double>(stations->GetMachineModel(row.GeneratorName())->SlotCosts.at(next));
    // With the panel closed this turn's tap opens it, and a later turn finds the unlock button.
    offers.push_back({price, SlotWeight,
                      slot.UnlockPanel->ActiveSelf() ? &slot.UnlockButton->Owner()
                                                     : slot.OpenUnlockPanelButtonImage.Get()});
}

void OfferAutomation(const PraloGeneratorGridItem& row, Offers& offers) {
    const std::string station = row.GeneratorName();
    const auto* prereq = ProgressionManager::Instance()->GetGeneratorProgressionPrereq(station);
    if (PraloGeneratorManager::Instance()->IsAutomated(station) || prereq == nullptr ||
        !prereq->MeetPibblePrereq())
        return;
    // This button opens the station dialog; the purchase itself is left to UseStationDialog on a
    // later turn.
    offers.push_back({prereq->ResourceCost, AutomationWeight, &row.StationButton->Owner()});
}

Offers CurrentOffers() {
    const auto rows = PraloGeneratorsDialog::Instance();
    Offers offers;
    for (int index = 0; index < rows->GeneratorsAmount(); ++index) {
        const PraloGeneratorGridItem& row = *rows->GetGeneratorGridItemByIndex(index);
        // The first station not yet owned is offered and ends the walk, so later rows are not
        // considered.
        if (PraloGeneratorManager::Instance()->GetGeneratorAmount(row.GeneratorName()) == 0) {
            OfferStation(row, offers);
            break;
        }
        OfferAutomation(row, offers);
        OfferSlot(row, offers);
        OfferLevel(row, offers);
    }
    return offers;
}

}  // namespace

bool Buy(Hand& hand) {
    Offers offers = CurrentOffers();
    std::ranges::stable_sort(offers, {}, [](const Offer& offer) { return offer.Price * offer.Weight; });
    for (const Offer& offer : offers) {
        // Offers further down are not bought even if there are points for them, as that would
        // delay the better one. Where Reach fails it has made no gesture, so the next offer's
        // pointer still holds; where it succeeds, be it with a mere drag, the loop ends and the
        // pointers are dropped.
        if (!ResourceManager::Instance()->HasEnough(ResourceManager::POINTS, offer.Price)) return false;
        if (hand.Reach(*offer.Button)) return true;
    }
    return false;
}

}  // namespace Drive
