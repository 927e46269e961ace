/*
 * Builds the floating rows, one per station of the current level, each time the belt reports that
 * it is initialized, and owns them until they go back to the pool. Before the rows are made, a
 * player who has none of the first station is given it, so at least that row has an owned station.
 * The rows keep the order of the station list, which makes a row's position in gridItems_ the
 * index that other code looks it up by.
 */
#include "game/factory/rows/pralo_generators_dialog.h"

#include "engine/core/fields.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/pools/pools.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace {

constexpr const char* BasePibble = "drubbelo";

/// A player who has learned to automate is never without the base station's Pibble.
void GrantBasePibble() {
    if (!TutorialsManager::Instance()->IsCompleted("L2_00_AutomateStation")) return;
    // The balance is checked so that a player who already holds the Pibble gets no second one.
    if (PlayerManager::Instance()->GetItemBalance(BasePibble, GameModeManager::CurrentGameMode()) > 0) return;
    ItemTransaction(ItemsManager::Instance()->GetItem(BasePibble), 1).ApplyTransaction("", true);
}

}  // namespace

void PraloGeneratorsDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ItemsContainer", ItemsContainer);
    fields.Operation("ChangePurchaseAmount", this, &PraloGeneratorsDialog::ChangePurchaseAmount);
}

void PraloGeneratorsDialog::OnEnable() {
    WhileEnabled(ConveyorBelt::OnBeltInitialized, &PraloGeneratorsDialog::PopulateGenerators);
}

void PraloGeneratorsDialog::PopulateGenerators() {
    const auto manager = PraloGeneratorManager::Instance();
    const GeneratorList stations = manager->GetCurrentLevelGenerators();
    if (!ItemsContainer || stations.empty() || !stations.front()) return;

    if (const std::string& base = stations.front()->Name; manager->GetGeneratorAmount(base) == 0) {
        manager->UnlockGenerator(base, true);
        GrantBasePibble();
    }

    // Emptying the list first keeps a repeated call from doubling the rows, and lets the empty
    // list below mark the first station, which gets the mother row.
    ReturnRows();
    for (const auto& station : stations) {
        if (!station) break;
        const Ref object = PoolUI::Pool()->GetObjectForType(
            gridItems_.empty() ? "PraloMotherGeneratorGridItem" : "PraloGeneratorGridItem", ItemsContainer);
        const Ref row = object->Get<PraloGeneratorGridItem>();
        // The count is read before push_back, so it is this row's own index: 0 for the first
        // station, 1 for the second.
        row->PopulateGeneratorGridItem(station, GeneratorsAmount());
        gridItems_.push_back(row);
        object->SetActive(true);
    }
}

void PraloGeneratorsDialog::ReturnRows() {
    for (; !gridItems_.empty(); gridItems_.pop_back()) {
        // The slot overlays are pooled separately, so the row hands them back before it goes
        // itself.
        gridItems_.back()->ReturnSlotGridItems();
        PoolUI::Pool()->PoolObject(&gridItems_.back()->Owner());
    }
}

PraloGeneratorGridItem* PraloGeneratorsDialog::GetGeneratorGridItemByName(const std::string& name) const {
    for (const auto& row : gridItems_) {
        if (row && row->GeneratorName() == name) return row;
    }
    return nullptr;
}

PraloGeneratorGridItem* PraloGeneratorsDialog::GetGeneratorGridItemByIndex(int index) const {
    return index >= 0 && index < GeneratorsAmount() ? gridItems_[index].Get() : nullptr;
}

void PraloGeneratorsDialog::ChangePurchaseAmount() {
    // Wraps round the eight choices: from index 7, MAX_POSSIBLE, the next is 0, a quantity of 1.
    currentPurchaseAmountIndex_ = (currentPurchaseAmountIndex_ + 1) % PurchaseAmounts.size();
    OnPurchaseQuantityChanged.Raise(PurchaseAmounts.at(currentPurchaseAmountIndex_));
}
