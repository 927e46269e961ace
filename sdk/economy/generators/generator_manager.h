// The rules of generators: prices, ranks, purchases and automation. It owns their configuration for as
// long as its scene; the player's side is in the idle record. Operations reach each other through the
// virtual table, so a subclass that replaces one changes every caller. For a name without configuration
// costs are null, numbers are 0 and nothing happens.
#pragma once

#include <memory>
#include <string>

#include "sdk/economy/costs/costs.h"
#include "sdk/economy/generators/generator_models.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class GeneratorModifiersModel;

class GeneratorManager : public LoadableSingleton<GeneratorManager> {
public:
    /// Name, quantity and price; the price is null for a generator that has none.
    static inline Event<std::string, int, std::shared_ptr<ICost>> OnPurchasedGenerator;
    static inline Event<std::string> OnGeneratorFirstPurchase;
    static inline Event<std::string> OnAutomateGeneration;
    static inline Event<std::string> OnDeautomateGeneration;
    static inline Event<std::string> OnAutomateCollection;
    static inline Event<std::string> OnDeautomateCollection;
    /// Also for every purchase of a generator that has no rank left to reach.
    static inline Event<std::string> OnGeneratorRankUp;

    void StartLoading() override;

    virtual const GeneratorList& GetGenerators() const;
    virtual GeneratorList GetGeneratorsWithTag(const std::string& tag) const;
    virtual std::shared_ptr<GeneratorItemModel> GetGeneratorByName(const std::string& generatorName) const;
    virtual int GetMaxAmountOfGenerators() const;
    /// Null in a scene without stacking tables.
    TalwickSdk::GeneratorModifiersModel* GeneratorModifiersModel() const;

    /// These three answer the production time afterwards.
    virtual double ModifyGeneratorProductionTime(const std::string& generatorName, double delta);
    virtual double SetGeneratorProductionTime(const std::string& generatorName, double value);
    virtual double GetGeneratorProductionTime(const std::string& generatorName) const;
    virtual double GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                         bool ignoreAllMultiplier) const;
    virtual double GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig,
                                                     int amountOwned, bool ignoreAllMultiplier) const;

    /// Unlocks a generator that is not owned and has an unlock cost; upgrades any other.
    virtual bool PurchaseGenerator(const std::string& generatorName, int purchaseQuantity, bool ignoreCost);
    virtual bool UnlockGenerator(const std::string& generatorName, bool ignoreCost);
    /// Adds the whole quantity though the price stops at the maximum amount: the caller stays within it.
    virtual bool UpgradeGenerator(const std::string& generatorName, int purchaseQuantity, bool ignoreCost);

    virtual std::shared_ptr<ICost> GetGeneratorUnlockCost(const std::string& generatorName) const;
    virtual std::shared_ptr<ResourceCost> GetGeneratorUpgradeCost(const std::string& generatorName,
                                                                  int purchaseQuantity) const;
    /// Of the next unit; null at the maximum amount.
    virtual std::shared_ptr<ResourceCost> GetGeneratorUpgradeCost(const std::string& generatorName) const;
    /// At least 1 below the maximum amount, which it does not otherwise heed. A `maxCap` of 0 is no cap.
    virtual int GetMaxGeneratorsPurchasable(const std::string& generatorName, int maxCap) const;

    virtual void AutomateGeneration(const std::string& generatorName);
    virtual void DeautomateGeneration(const std::string& generatorName);
    virtual void AutomateCollection(const std::string& generatorName);
    virtual void DeautomateCollection(const std::string& generatorName);
    /// Starts a manual cycle.
    virtual void Generate(const std::string& generatorName);
    /// The waiting output reaches the balance on the next frame.
    virtual void Collect(const std::string& generatorName);

    virtual int GetGeneratorAmount(const std::string& generatorName) const;
    virtual bool IsGeneratorAtMax(const std::string& generatorName) const;
    /// 0 at the highest rank.
    virtual int GetAmountOfGeneratorsUntilNextRank(const std::string& generatorName) const;
    virtual int GetAmountOfGeneratorsInThisRank(const std::string& generatorName) const;
    virtual int GetCurrentRank(const std::string& generatorName) const;
    virtual int GetCurrentRank(const GeneratorItemModel& generatorConfig) const;
    virtual int GetMaxRank(const std::string& generatorName) const;
    virtual int GetMaxRank(const GeneratorItemModel& generatorConfig) const;

    /// Replaces the modifiers tagged "Rank" by those of the ranks that the saved amounts reach.
    virtual void ApplyUsersRankModifiers();
    /// Applies the ranks that a purchase crosses. Call it before the amount changes.
    virtual void CheckIfGeneratorRankedUp(const std::string& generatorName,
                                          const GeneratorUserModel& generatorModel, int purchasedAmount);
    /// Applies a clone that is aimed at this generator.
    virtual void ApplyGeneratorModifier(const std::string& generatorName,
                                        const std::shared_ptr<GameplayModifierModel>& gameplayModifier);
    virtual void ApplyModifierToSpecificGenerator(GameplayModifierModel& gameplayModifier,
                                                  const std::string& generatorName);

protected:
    /// The player's entry, or null.
    static GeneratorUserModel* Entry(const std::string& generatorName);
    /// The first half of a purchase. Null, with nothing paid, when it cannot go on; otherwise the entry.
    GeneratorUserModel* PayForUnlock(const std::string& generatorName, const std::shared_ptr<ICost>& cost,
                                     bool ignoreCost) const;
    GeneratorUserModel* PayForUpgrade(const std::string& generatorName, const std::shared_ptr<ICost>& cost,
                                      bool ignoreCost) const;

    /// Never null. A subclass that loads a record of its own puts it here.
    std::shared_ptr<GeneratorsModel> config_ = std::make_shared<GeneratorsModel>();
};

}  // namespace TalwickSdk
