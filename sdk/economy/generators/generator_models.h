// The title-data record "generators", and what the idle record keeps of each generator.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class GameplayModifierModel;
class ICost;
class ResourceCost;

/// Saves hold these as numbers.
namespace GeneratorsStates {
enum class StatesGeneration { IDLE, GENERATING };
enum class StatesCollection { EMPTY, WAITING_COLLECTION, COLLECTING };
}  // namespace GeneratorsStates

struct GeneratorRankModel {
    int RequiredAmount = 0;
    /// May be null.
    std::shared_ptr<GameplayModifierModel> Modifier;
    OrderedMap<std::string, Json> CustomData;

    void Describe(Fields& fields);
};

struct GeneratorItemModel {
    std::string Name;
    /// Null when the first unit is bought like any other.
    std::shared_ptr<ICost> UnlockCost;
    /// Of the unit bought at amount 0, before growth and multipliers.
    std::shared_ptr<ResourceCost> UpgradeCost;
    std::string ResourceGenerated = "points";
    /// Growth of the price per unit owned; above 1.
    float CostMultiplier = 0;
    /// Output per interval of the first unit, and of each further one.
    double BaseBonus = 0;
    double LevelUpBonus = 0;
    /// The interval in seconds, before multipliers.
    float Time = 0;
    /// In ascending order.
    std::vector<GeneratorRankModel> Ranks;
    OrderedMap<std::string, Json> CustomData;
    std::string Tag;
    bool WaitForCollection = false;
    bool WaitForGeneration = false;

    void Describe(Fields& fields);
};

using GeneratorList = std::vector<std::shared_ptr<GeneratorItemModel>>;

class GeneratorsModel : public Described {
public:
    int MaxAmountOfGenerators = 0;
    /// Holds no null entry once read.
    GeneratorList Generators;

    void Describe(Fields& fields) override;
};

struct GeneratorUserModel {
    /// 0 when not owned.
    int Amount = 0;
    /// Seconds towards the next cycle.
    double ProductionTime = 0;
    /// Output that waits for collection.
    double Generated = 0;
    bool WaitForGeneration = false;
    bool WaitForCollection = false;
    GeneratorsStates::StatesGeneration GenerationState = GeneratorsStates::StatesGeneration::IDLE;
    GeneratorsStates::StatesCollection CollectingState = GeneratorsStates::StatesCollection::EMPTY;
    /// The game's own; absent from the save until it stores something.
    std::optional<OrderedMap<std::string, Json>> Data;

    /// Back to a generator that was never bought. Data is left alone.
    void Reset(const GeneratorItemModel& config);
    void Describe(Fields& fields);
};

}  // namespace TalwickSdk
