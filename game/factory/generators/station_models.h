// The title data of the stations, and what the idle record keeps of their slots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "sdk/economy/generators/generator_models.h"

/// The record "generators".
class PraloGeneratorsModel : public GeneratorsModel {
public:
    /// The highest level of a base station.
    int MaxAmountOfBaseGenerator = 0;

    void Describe(Fields& fields) override;
};

/// A row of "base_generator" or "base_generator_variant". The first row is level 1.
struct BaseGeneratorProgressionModel {
    /// The interval at this level, in seconds.
    float Time = 0;
    /// Of the next level.
    std::shared_ptr<ICost> Cost;

    void Describe(Fields& fields);
};

/// A row of "Machines": one station on the belt of one level.
struct ConveyorBeltMachineModel {
    std::string Generator;
    /// The machine and the product it puts out, in the gameplay pool.
    std::string PrefabName;
    int Level = 0;
    std::string ProductName;
    int SlotsCount = 0;
    /// In points, by slot. The first slot comes with the station.
    std::vector<std::int64_t> SlotCosts;

    void Describe(Fields& fields);
};

/// The Pibbles of a station, by id. Only the common one works there.
struct GeneratorItems {
    std::string Common;
    std::string Rare;
    std::string Epic;
    std::string Legendary;

    void Describe(Fields& fields);
};

struct GeneratorSlot {
    /// Seconds into the current cycle.
    double ProductionTime = 0;
    GeneratorsStates::StatesGeneration GenerationState = GeneratorsStates::StatesGeneration::IDLE;
    GeneratorsStates::StatesCollection CollectingState = GeneratorsStates::StatesCollection::EMPTY;

    bool IsGenerating() const { return GenerationState == GeneratorsStates::StatesGeneration::GENERATING; }
    void Describe(Fields& fields);
};

/// A station's unlocked slots, in order. It lives in the Data of the station's entry in the idle record.
class GeneratorSlotList : public Described {
public:
    static constexpr const char* DataKey = "Slots";

    std::vector<GeneratorSlot> Slots;

    /// Null for a station that has none. Whoever raises events while walking the slots holds on to this.
    static std::shared_ptr<GeneratorSlotList> Of(const GeneratorUserModel* station);
    void Describe(Fields& fields) override;
};
