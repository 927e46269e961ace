#include "game/meta/reveal/pibble_cards.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "sdk/foundation/formatters/format_helper.h"

PibbleCards PibbleCards::Of(const std::string& pibbleId) {
    const auto pibbles = PibblesManager::Instance();
    const auto cost = pibbles->GetPibbleUpgradeCost(pibbleId);
    return {pibbles->GetAmountCards(pibbleId),
            cost && cost->CardPibbleCost ? cost->CardPibbleCost->Amount : 0};
}

std::string PibbleCards::Text() const {
    return fmt::format("{}/{}", Owned, Needed);
}

int PibbleRarity(const std::string& pibbleId) {
    const PibbleModel* model = PibblesManager::Instance()->GetPibbleModel(pibbleId);
    return model != nullptr ? model->Rarity : 1;
}

std::string PibbleFrameKey(const std::string& pibbleId) {
    return fmt::format("manager_frame_{}", PibbleRarity(pibbleId));
}

std::string PibbleBonusText(const std::string& pibbleId) {
    return FormatHelper::Instance()->FormatNumber(PibblesManager::Instance()->GetPibbleBonus(pibbleId));
}

std::optional<std::string> BaseStationRunBy(const std::string& pibbleId) {
    std::optional<std::string> station = PibblesManager::Instance()->GetGeneratorIdForPibble(pibbleId);
    const auto stations = PraloGeneratorManager::Instance();
    const ConveyorBeltMachineModel* machine = station ? stations->GetMachineModel(*station) : nullptr;
    if (machine == nullptr) return std::nullopt;
    // A level's reward is shown once the level number has moved on, while the floor is still the old one, so
    // the station is looked up among its own level's and not the current one's.
    const auto first =
        std::ranges::find(stations->MachineModels, machine->Level, &ConveyorBeltMachineModel::Level);
    if (first->Generator != *station) return std::nullopt;
    return station;
}
