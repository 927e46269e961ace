/*
 * Maps the generator configuration and the player's per-generator entry to named fields, with one
 * Describe per type that serves both reading and writing. Reset links the two sides: it builds the
 * starting state of a player's entry from the configuration of its generator.
 */
#include "sdk/economy/generators/generator_models.h"

#include "engine/core/fields.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/modifiers/gameplay_modifiers.h"

namespace TalwickSdk {

void GeneratorRankModel::Describe(Fields& fields) {
    fields("RequiredAmount", RequiredAmount);
    fields("Modifier", Modifier);
    fields("CustomData", CustomData);
}

void GeneratorItemModel::Describe(Fields& fields) {
    fields("Name", Name);
    fields("UnlockCost", UnlockCost);
    fields("UpgradeCost", UpgradeCost);
    fields("ResourceGenerated", ResourceGenerated);
    fields("CostMultiplier", CostMultiplier);
    fields("BaseBonus", BaseBonus);
    fields("LevelUpBonus", LevelUpBonus);
    fields("Time", Time);
    fields("Ranks", Ranks);
    fields("CustomData", CustomData);
    fields("Tag", Tag);
    fields("WaitForCollection", WaitForCollection);
    fields("WaitForGeneration", WaitForGeneration);
}

void GeneratorsModel::Describe(Fields& fields) {
    fields("MaxAmountOfGenerators", MaxAmountOfGenerators);
    fields("Generators", Generators);
    // A list of a, null, b becomes a, b, so a position here can differ from the one in the record.
    if (fields.IsReading()) std::erase(Generators, nullptr);
}

void GeneratorUserModel::Reset(const GeneratorItemModel& config) {
    using namespace GeneratorsStates;

    Amount = 0;
    ProductionTime = 0;
    Generated = 0;
    // Both flags come from the configuration again, which undoes what was changed on the entry
    // since.
    WaitForGeneration = config.WaitForGeneration;
    WaitForCollection = config.WaitForCollection;
    // Depends on the flag set just above: a generator that doesn't wait is GENERATING from the
    // start, even at amount 0.
    GenerationState = WaitForGeneration ? StatesGeneration::IDLE : StatesGeneration::GENERATING;
    CollectingState = StatesCollection::EMPTY;
}

void GeneratorUserModel::Describe(Fields& fields) {
    fields("Amount", Amount);
    fields("ProductionTime", ProductionTime);
    fields("Generated", Generated);
    fields("WaitForGeneration", WaitForGeneration);
    fields("WaitForCollection", WaitForCollection);
    fields("GenerationState", GenerationState);
    fields("CollectingState", CollectingState);
    fields("Data", Data);
}

}  // namespace TalwickSdk
