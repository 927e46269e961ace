/*
 * Pairs the fields of the station records with the names they are stored under, and finds the
 * slots of a station in its saved Data.
 */
#include "game/factory/generators/station_models.h"

#include "engine/core/fields.h"
#include "sdk/economy/costs/costs.h"

void PraloGeneratorsModel::Describe(Fields& fields) {
    // The base goes first, so the fields it describes belong to this record too.
    GeneratorsModel::Describe(fields);
    fields("MaxAmountOfBaseGenerator", MaxAmountOfBaseGenerator);
}

void BaseGeneratorProgressionModel::Describe(Fields& fields) {
    fields("Time", Time);
    fields("Cost", Cost);
}

void ConveyorBeltMachineModel::Describe(Fields& fields) {
    fields("Generator", Generator);
    fields("PrefabName", PrefabName);
    fields("Level", Level);
    fields("ProductName", ProductName);
    fields("SlotsCount", SlotsCount);
    fields("SlotCosts", SlotCosts);
}

void GeneratorItems::Describe(Fields& fields) {
    fields("Common", Common);
    fields("Rare", Rare);
    fields("Epic", Epic);
    fields("Legendary", Legendary);
}

void GeneratorSlot::Describe(Fields& fields) {
    fields("ProductionTime", ProductionTime);
    fields("GenerationState", GenerationState);
    fields("CollectingState", CollectingState);
}

// Gives null for a null station, for one without Data and for one whose Data has no "Slots" entry.
// The shared pointer keeps the list alive even if that entry is replaced meanwhile.
std::shared_ptr<GeneratorSlotList> GeneratorSlotList::Of(const GeneratorUserModel* station) {
    if (station == nullptr || !station->Data) return nullptr;
    const auto entry = station->Data->find(DataKey);
    return entry != station->Data->end() ? entry->second.AsRecord<GeneratorSlotList>() : nullptr;
}

// The slots sit one level down, under "$values", not directly under "Slots".
void GeneratorSlotList::Describe(Fields& fields) {
    fields("$values", Slots);
}
