// The stations of the floor. Each is a generator whose amount is its level and which works in slots. The
// first station of a level, the base station, makes pralos from nothing and takes its prices and
// intervals from a table. A start-up step of the game's scene, after the level progression and the idle
// record; it owns the stations' configuration, and rows that it hands out are good until the scene ends.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/factory/generators/station_models.h"
#include "sdk/economy/generators/generator_manager.h"

class PraloGeneratorManager : public GeneratorManager {
public:
    static constexpr const char* GENERATOR_ITEMS_KEY = "Items";

    /// Both with the station and the slot.
    static inline Event<std::string, int> OnGenerationStarted;
    static inline Event<std::string, int> OnConveyorBeltGeneratorSlotUnlocked;

    /// The rows of every level.
    std::vector<ConveyorBeltMachineModel> MachineModels;

    static Ref<PraloGeneratorManager> Instance() { return InstanceAs<PraloGeneratorManager>(); }

    void StartLoading() override;

    // The level's stations.

    /// In belt order. A row that names no generator gives a null entry.
    GeneratorList GetCurrentLevelGenerators() const;
    /// Null when all are owned.
    std::shared_ptr<GeneratorItemModel> GetNextGeneratorToUnlock() const;
    /// The last before the first gap; null when the base station is not owned.
    std::shared_ptr<GeneratorItemModel> GetLastGeneratorUnlocked() const;
    /// These two are null for an unknown station.
    const ConveyorBeltMachineModel* GetMachineModel(const std::string& generator) const;
    const GeneratorItems* GetGeneratorItems(const std::string& generator) const;
    /// The id of the Pibble that works there; empty for a station without one.
    std::string GetPibbleOf(const std::string& generator) const;
    bool IsAutomated(const std::string& generator) const;

    // Purchases.

    bool UnlockGenerator(const std::string& generatorName, bool ignoreCost) override;
    bool UpgradeGenerator(const std::string& generatorName, int purchaseQuantity, bool ignoreCost) override;

    // The base station.

    bool IsBaseGenerator(const std::string& generatorName) const;
    int GetMaxAmountOfBaseGenerators() const { return maxAmountOfBaseGenerator_; }
    /// Of going from `level` to the next; null outside the table.
    std::shared_ptr<ICost> GetBaseGeneratorUpgradeCost(int level) const;
    /// Levels past the table keep its last interval.
    std::optional<float> GetBaseGeneratorProductionTime(int level) const;

    using GeneratorManager::GetCurrentRank;
    using GeneratorManager::GetMaxRank;
    double GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                 bool ignoreAllMultiplier) const override;
    std::shared_ptr<ResourceCost> GetGeneratorUpgradeCost(const std::string& generatorName,
                                                          int purchaseQuantity) const override;
    std::shared_ptr<ResourceCost> GetGeneratorUpgradeCost(const std::string& generatorName) const override;
    int GetMaxGeneratorsPurchasable(const std::string& generatorName, int maxCap) const override;
    bool IsGeneratorAtMax(const std::string& generatorName) const override;
    int GetAmountOfGeneratorsUntilNextRank(const std::string& generatorName) const override;
    int GetCurrentRank(const std::string& generatorName) const override;
    int GetMaxRank(const GeneratorItemModel& generatorConfig) const override;
    void ApplyGeneratorModifier(const std::string& generatorName,
                                const std::shared_ptr<GameplayModifierModel>& gameplayModifier) override;

    // Slots. One that is not unlocked reads as 0, and nothing happens to it.

    int GetMachineUnlockedSlots(const std::string& generator) const;
    /// The slot's saved state, or null. Good until a slot is added.
    GeneratorSlot* GetSlot(const std::string& generator, int slot) const;
    /// Free: the caller pays.
    void UnlockGeneratorSlot(const std::string& generator);

    using GeneratorManager::Generate;
    using GeneratorManager::GetGeneratorProductionTime;
    using GeneratorManager::ModifyGeneratorProductionTime;
    void Generate(const std::string& generator, int slot);
    double GetGeneratorProductionTime(const std::string& generator, int slot) const;
    /// Answers the time afterwards.
    double ModifyGeneratorProductionTime(const std::string& generator, int slot, double delta);
    /// A tap on the machine: moves every running cycle on. False when none is running.
    bool TryIncreaseGeneratorProduction(const std::string& generator);

private:
    void LoadConfiguration();
    /// A station that the balance now has run by itself, a save from when it waited for taps has waiting.
    void RunStationsThatRunByThemselves();
    void CacheGeneratorItems();
    std::shared_ptr<ResourceCost> BaseLevelPrice(int level) const;

    int maxAmountOfBaseGenerator_ = 0;
    std::vector<BaseGeneratorProgressionModel> baseGeneratorProgression_;
    OrderedMap<std::string, GeneratorItems> generatorCustomDataByName_;
};
