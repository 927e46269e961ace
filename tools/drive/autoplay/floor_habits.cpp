/*
 * Works the stations' rows from the last to the first, opening a station whose Pibble can be
 * upgraded or starting a slot, with at most one gesture per call.
 */
#include "engine/ui/button.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "game/factory/rows/pralo_generator_slot_grid_item.h"
#include "game/factory/rows/pralo_generators_dialog.h"
#include "game/factory/station_dialog/station_open_button.h"
#include "tools/drive/autoplay/habits.h"

namespace Drive {

bool UpgradePibble(Hand& hand) {
    const auto rows = PraloGeneratorsDialog::Instance();
    const auto stations = PraloGeneratorManager::Instance();
    for (int index = rows->GeneratorsAmount() - 1; index > 0; --index) {
        const PraloGeneratorGridItem& row = *rows->GetGeneratorGridItemByIndex(index);
        const std::string station = row.GeneratorName();
        // Tapping the station only opens its dialog, where UseStationDialog buys the upgrade.
        // Stations not yet owned are ruled out before their items are asked for.
        const bool canUpgrade =
            stations->GetGeneratorAmount(station) > 0 &&
            PibblesManager::Instance()->CanUpgradePibble(stations->GetGeneratorItems(station)->Common);
        if (canUpgrade && hand.Reach(row.StationButton->Owner())) return true;
    }
    return false;
}

/// From the end of the belt, where a pralo is worth most.
bool StartSlot(Hand& hand) {
    const auto rows = PraloGeneratorsDialog::Instance();
    for (int index = rows->GeneratorsAmount() - 1; index >= 0; --index) {
        for (const auto& slot : rows->GetGeneratorGridItemByIndex(index)->SlotGridItems()) {
            const GameObject& button = slot->GenerateButton->Owner();
            // A button shrunk to nothing may still be active, so without the scale test Reach
            // could drag the floor towards it.
            if (button.GetTransform().LocalScale().x > 0 && hand.Reach(button)) return true;
        }
    }
    return false;
}

}  // namespace Drive
