/*
 * Sells generators and works out their prices, output and ranks. StartLoading fills config_, which
 * the lookups dereference unchecked, so it must run first; amounts and states live in the player's
 * entries, fetched anew through Entry. PurchaseGenerator chooses between unlock and upgrade, and
 * both compute the price, pay, change the entry and then raise events. A rank is derived from the
 * amount owned and not stored, so rank modifiers are rebuilt on loading and added when a purchase
 * crosses a threshold.
 */
#include "sdk/economy/generators/generator_manager.h"

#include <cmath>

#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/wrapping.h"
#include "sdk/live/events/limited_time_events_manager.h"

namespace TalwickSdk {
namespace {

using GeneratorsStates::StatesCollection;
using GeneratorsStates::StatesGeneration;

/// The two factors are kept apart because whole-number prices are cut after each.
struct Factors {
    // 1 is neutral, both where factors multiply prices and bonuses and where they divide a time.
    double Specific = 1;
    double All = 1;
};

Factors FactorsOf(MultiplierKind kind, const std::string& generatorName, bool ignoreAll = false) {
    Factors factors;
    const auto tables = GeneratorModifiersModel::Instance();
    // Without the modifier tables the configured values hold as they are.
    if (!tables) return factors;

    const GroupTablesByGenerator& specific = tables->SpecificTables(kind);
    if (const auto own = specific.find(generatorName); own != specific.end())
        factors.Specific = own->second.Result();
    // An overall result of 0 or less is passed over and 1 stays: as a factor it would make prices
    // zero or negative, and GetProductionInterval would divide by it.
    if (const double all = tables->AllTable(kind).Result(); all > 0 && !ignoreAll) factors.All = all;
    return factors;
}

std::shared_ptr<ResourceCost> Priced(const std::string& generatorName, const ResourceCost& base,
                                     double units) {
    const Factors factors = FactorsOf(MultiplierKind::Cost, generatorName);
    return std::make_shared<ResourceCost>(base.ResourceKey,
                                          units * base.Amount * factors.Specific * factors.All);
}

double Growth(const GeneratorItemModel& config, int units) {
    // Each unit owned multiplies the price of the next: with a CostMultiplier of 1.5, two units
    // give 2.25.
    return std::pow(static_cast<double>(config.CostMultiplier), units);
}

/// In single precision, which the balance tables were tuned with.
double GrowthPerUnit(const GeneratorItemModel& config) {
    return config.CostMultiplier - 1.0F;
}

bool TryPay(ICost* cost, bool ignoreCost, const std::string& origin) {
    // Tested before the price, so a free purchase works even where the price is null, and it sends
    // no transaction event. Otherwise a null price refuses the purchase.
    if (ignoreCost) return true;
    if (cost == nullptr || !cost->HasEnough()) return false;
    cost->DeductCost(origin, true);
    return true;
}

}  // namespace

void GeneratorManager::StartLoading() {
    // If the configuration cannot be loaded, an empty model takes its place, so config_ is not
    // null afterwards and name lookups simply find nothing.
    config_ = std::make_shared<GeneratorsModel>(
        ConfigHelper::LoadConfig<GeneratorsModel>(LimitedTimeEventsManager::MapKey("generators"))
            .value_or(GeneratorsModel{}));
    // Needs the ranks from config_, so it follows the load; it precedes FinishedLoading so that
    // the modifiers are in place once loading is reported.
    ApplyUsersRankModifiers();
    FinishedLoading(true);
}

const GeneratorList& GeneratorManager::GetGenerators() const {
    return config_->Generators;
}

GeneratorList GeneratorManager::GetGeneratorsWithTag(const std::string& tag) const {
    // Copies the list, so the erasing does not touch the configuration; the generators in it are
    // still the shared ones.
    GeneratorList tagged = GetGenerators();
    std::erase_if(tagged, [&](const auto& generator) { return generator->Tag != tag; });
    return tagged;
}

std::shared_ptr<GeneratorItemModel> GeneratorManager::GetGeneratorByName(
    const std::string& generatorName) const {
    const GeneratorList& generators = GetGenerators();
    // With duplicate names the first one wins; an unknown name gives null.
    const auto found = std::ranges::find(generators, generatorName, &GeneratorItemModel::Name);
    return found != generators.end() ? *found : nullptr;
}

int GeneratorManager::GetMaxAmountOfGenerators() const {
    return config_->MaxAmountOfGenerators;
}

GeneratorModifiersModel* GeneratorManager::GeneratorModifiersModel() const {
    // The qualified name is needed because inside this class the method hides the type of the same
    // name.
    return TalwickSdk::GeneratorModifiersModel::Instance();
}

GeneratorUserModel* GeneratorManager::Entry(const std::string& generatorName) {
    return IdleUserManager::Instance()->GetGeneratorFromUser(generatorName);
}

double GeneratorManager::ModifyGeneratorProductionTime(const std::string& generatorName, double delta) {
    GeneratorUserModel* entry = Entry(generatorName);
    // Returns the time after the change. A missing entry gives 0, which looks the same as a real
    // time of 0.
    return entry != nullptr ? entry->ProductionTime += delta : 0;
}

double GeneratorManager::SetGeneratorProductionTime(const std::string& generatorName, double value) {
    GeneratorUserModel* entry = Entry(generatorName);
    return entry != nullptr ? entry->ProductionTime = value : 0;
}

double GeneratorManager::GetGeneratorProductionTime(const std::string& generatorName) const {
    const GeneratorUserModel* entry = Entry(generatorName);
    return entry != nullptr ? entry->ProductionTime : 0;
}

double GeneratorManager::GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                               bool ignoreAllMultiplier) const {
    const Factors factors = FactorsOf(MultiplierKind::Time, generatorConfig.Name, ignoreAllMultiplier);
    // Factors divide here, so a larger one means faster production: a time of 10 with factors 2
    // and 1 gives 5.
    return generatorConfig.Time / factors.Specific / factors.All;
}

double GeneratorManager::GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig,
                                                           int amountOwned, bool ignoreAllMultiplier) const {
    // With none owned the level term below would count -1 levels, so this case leaves early.
    if (amountOwned <= 0) return 0;
    const Factors factors = FactorsOf(MultiplierKind::Bonus, generatorConfig.Name, ignoreAllMultiplier);
    // The first generator gives BaseBonus and each further one adds LevelUpBonus: 10 and 2 with 5
    // owned make 10 + 2 * 4 = 18 before the factors.
    return (generatorConfig.BaseBonus + generatorConfig.LevelUpBonus * (amountOwned - 1)) * factors.Specific *
           factors.All;
}

bool GeneratorManager::PurchaseGenerator(const std::string& generatorName, int purchaseQuantity,
                                         bool ignoreCost) {
    const auto config = GetGeneratorByName(generatorName);
    if (!config) return false;

    // Locked means that there is an unlock price and none is owned. Unlocking grants exactly one
    // and disregards purchaseQuantity; without an unlock price even the first generator is bought
    // as an upgrade.
    const bool locked = config->UnlockCost && GetGeneratorAmount(generatorName) == 0;
    return locked ? UnlockGenerator(generatorName, ignoreCost)
                  : UpgradeGenerator(generatorName, purchaseQuantity, ignoreCost);
}

bool GeneratorManager::UnlockGenerator(const std::string& generatorName, bool ignoreCost) {
    const auto cost = GetGeneratorUnlockCost(generatorName);
    GeneratorUserModel* entry = PayForUnlock(generatorName, cost, ignoreCost);
    // Null means refused: nothing was paid, so nothing may be changed or announced.
    if (entry == nullptr) return false;

    entry->Amount = 1;
    OnPurchasedGenerator.Raise(generatorName, 1, cost);
    OnGeneratorFirstPurchase.Raise(generatorName);
    return true;
}

bool GeneratorManager::UpgradeGenerator(const std::string& generatorName, int purchaseQuantity,
                                        bool ignoreCost) {
    // The price depends on the amount owned, so it is fixed before the entry changes; listeners
    // get this same price.
    const auto cost = GetGeneratorUpgradeCost(generatorName, purchaseQuantity);
    GeneratorUserModel* entry = PayForUpgrade(generatorName, cost, ignoreCost);
    if (entry == nullptr) return false;

    // This and the rank check need the old amount, so both come before the addition.
    // CheckIfGeneratorRankedUp adds the quantity itself: run afterwards with 8 owned and 5 bought,
    // it would start from 13 and miss a rank at 10.
    const int untilNextRank = GetAmountOfGeneratorsUntilNextRank(generatorName);
    CheckIfGeneratorRankedUp(generatorName, *entry, purchaseQuantity);
    entry->Amount = WrappingAdd(entry->Amount, purchaseQuantity);

    OnPurchasedGenerator.Raise(generatorName, purchaseQuantity, cost);
    // The two are equal only if none was owned before, which makes this the first purchase of a
    // generator that was not unlocked.
    if (entry->Amount == purchaseQuantity) OnGeneratorFirstPurchase.Raise(generatorName);
    // With 8 owned and the next rank at 10, untilNextRank is 2, so buying 2 or more raises the
    // event. It is raised once even if the purchase crosses several ranks.
    if (purchaseQuantity >= untilNextRank) OnGeneratorRankUp.Raise(generatorName);
    return true;
}

GeneratorUserModel* GeneratorManager::PayForUnlock(const std::string& generatorName,
                                                   const std::shared_ptr<ICost>& cost,
                                                   bool ignoreCost) const {
    if (generatorName.empty()) {
        LogHelper::LogSdk("Generator name is not a valid string");
        return nullptr;
    }
    if (!GetGeneratorByName(generatorName)) {
        LogHelper::LogSdk("Generator with name " + generatorName + " is not a valid Generator");
        return nullptr;
    }
    GeneratorUserModel* entry = Entry(generatorName);
    // Paying comes last, because nothing here refunds a price: the entry must be known to exist
    // before TryPay takes anything.
    return entry != nullptr && TryPay(cost.get(), ignoreCost, "UnlockGenerator") ? entry : nullptr;
}

GeneratorUserModel* GeneratorManager::PayForUpgrade(const std::string& generatorName,
                                                    const std::shared_ptr<ICost>& cost,
                                                    bool ignoreCost) const {
    // A name without configuration does not reach Entry, and the null then stops the payment
    // below.
    GeneratorUserModel* entry = GetGeneratorByName(generatorName) ? Entry(generatorName) : nullptr;
    return entry != nullptr && TryPay(cost.get(), ignoreCost, "UpgradeGenerator") ? entry : nullptr;
}

std::shared_ptr<ICost> GeneratorManager::GetGeneratorUnlockCost(const std::string& generatorName) const {
    const auto config = GetGeneratorByName(generatorName);
    if (!config) return nullptr;

    if (const auto* resource = dynamic_cast<const ResourceCost*>(config->UnlockCost.get())) {
        // An unlock is a single unit without growth, and a resource price keeps its fraction.
        return Priced(generatorName, *resource, 1);
    }
    if (const auto* currency = dynamic_cast<const CurrencyCost*>(config->UnlockCost.get())) {
        const Factors factors = FactorsOf(MultiplierKind::Cost, generatorName);
        // Cut after each factor, so the steps must not be merged: 5 * 0.5 is cut to 2, and 2 * 2
        // gives 4, where one step would give 5.
        const int amount = Truncate(Truncate(currency->Amount * factors.Specific) * factors.All);
        return std::make_shared<CurrencyCost>(currency->CurrencyKey, amount);
    }
    // Other kinds are returned as configured, without factors, and the caller then holds the
    // shared record itself. Null if there is no unlock price.
    return config->UnlockCost;
}

std::shared_ptr<ResourceCost> GeneratorManager::GetGeneratorUpgradeCost(const std::string& generatorName,
                                                                        int purchaseQuantity) const {
    const auto config = GetGeneratorByName(generatorName);
    if (!config || !config->UpgradeCost) return nullptr;

    const int amount = GetGeneratorAmount(generatorName);
    // Never below 0: a save that is past a lowered maximum would be paid for buying.
    const int quantity =
        std::max(0, std::min(purchaseQuantity, WrappingSubtract(GetMaxAmountOfGenerators(), amount)));
    // Sum of a geometric series, which prices the whole quantity without a loop. With a
    // CostMultiplier of 2, 3 owned and 2 to buy it is 8 * (4 - 1) / 1 = 24, the same as 8 + 16 for
    // the fourth and fifth unit.
    const double units = Growth(*config, amount) * (Growth(*config, quantity) - 1) / GrowthPerUnit(*config);
    return Priced(generatorName, *config->UpgradeCost, units);
}

std::shared_ptr<ResourceCost> GeneratorManager::GetGeneratorUpgradeCost(
    const std::string& generatorName) const {
    const auto config = GetGeneratorByName(generatorName);
    const int amount = GetGeneratorAmount(generatorName);
    // At the maximum there is no next unit and so no price, whereas the overload above still
    // returns a price object there.
    if (!config || !config->UpgradeCost || amount >= GetMaxAmountOfGenerators()) return nullptr;
    return Priced(generatorName, *config->UpgradeCost, Growth(*config, amount));
}

int GeneratorManager::GetMaxGeneratorsPurchasable(const std::string& generatorName, int maxCap) const {
    const auto config = GetGeneratorByName(generatorName);
    const auto next = GetGeneratorUpgradeCost(generatorName);
    // No next price covers an unknown name, a missing upgrade price and a generator at its
    // maximum.
    if (!config || !next) return 0;

    const double balance = ResourceManager::Instance()->GetResourceAmount(next->ResourceKey);
    // Solves the series in GetGeneratorUpgradeCost for the quantity; next->Amount already includes
    // growth and factors. With a CostMultiplier of 2, a next price of 10 and a balance of 75 this
    // is 75 * 1 / 10 + 1 = 8.5, and log 8.5 / log 2 is about 3.09, so 3 units, which cost 10 + 20
    // + 40 = 70.
    const double growthAfforded = balance * GrowthPerUnit(*config) / next->Amount + 1;
    // At least 1 even if the balance does not cover it, so the result does not prove that the
    // player can pay; TryPay finds that out.
    const int units = std::max(1, Truncate(std::log(growthAfforded) / std::log(Growth(*config, 1))));
    // A maxCap of 0 means no cap.
    return maxCap != 0 ? std::min(units, maxCap) : units;
}

void GeneratorManager::AutomateGeneration(const std::string& generatorName) {
    GeneratorUserModel* entry = Entry(generatorName);
    // Already automated: leaving here keeps the event to real changes. The three methods that
    // follow do the same.
    if (entry == nullptr || !entry->WaitForGeneration) return;
    entry->WaitForGeneration = false;
    // Switching on also starts generation at once. DeautomateGeneration sets only the flag, so it
    // does not stop a run that is under way.
    entry->GenerationState = StatesGeneration::GENERATING;
    OnAutomateGeneration.Raise(generatorName);
}

void GeneratorManager::DeautomateGeneration(const std::string& generatorName) {
    GeneratorUserModel* entry = Entry(generatorName);
    if (entry == nullptr || entry->WaitForGeneration) return;
    entry->WaitForGeneration = true;
    OnDeautomateGeneration.Raise(generatorName);
}

void GeneratorManager::AutomateCollection(const std::string& generatorName) {
    GeneratorUserModel* entry = Entry(generatorName);
    if (entry == nullptr || !entry->WaitForCollection) return;
    entry->WaitForCollection = false;
    // As with generation, switching on sets the state too, while DeautomateCollection leaves it
    // alone.
    entry->CollectingState = StatesCollection::COLLECTING;
    OnAutomateCollection.Raise(generatorName);
}

void GeneratorManager::DeautomateCollection(const std::string& generatorName) {
    GeneratorUserModel* entry = Entry(generatorName);
    if (entry == nullptr || entry->WaitForCollection) return;
    entry->WaitForCollection = true;
    OnDeautomateCollection.Raise(generatorName);
}

void GeneratorManager::Generate(const std::string& generatorName) {
    // Sets the state without asking for ownership or automation, and raises no event. A missing
    // entry is ignored.
    if (GeneratorUserModel* entry = Entry(generatorName))
        entry->GenerationState = StatesGeneration::GENERATING;
}

void GeneratorManager::Collect(const std::string& generatorName) {
    if (GeneratorUserModel* entry = Entry(generatorName))
        entry->CollectingState = StatesCollection::COLLECTING;
}

int GeneratorManager::GetGeneratorAmount(const std::string& generatorName) const {
    const GeneratorUserModel* entry = Entry(generatorName);
    // A missing entry counts as none owned, which PurchaseGenerator takes as locked if there is an
    // unlock price.
    return entry != nullptr ? entry->Amount : 0;
}

bool GeneratorManager::IsGeneratorAtMax(const std::string& generatorName) const {
    return GetGeneratorAmount(generatorName) >= GetMaxAmountOfGenerators();
}

int GeneratorManager::GetAmountOfGeneratorsUntilNextRank(const std::string& generatorName) const {
    const auto config = GetGeneratorByName(generatorName);
    const int rank = GetCurrentRank(generatorName);
    // The rank counts the thresholds reached, so it is also the index of the next one. With ranks
    // at 10, 25 and 50 and 12 owned, the rank is 1, Ranks[1] asks for 25, and 13 are missing. Past
    // the last rank there is no next one and the answer is 0.
    if (!config || rank >= std::ssize(config->Ranks)) return 0;
    return WrappingSubtract(config->Ranks[rank].RequiredAmount, GetGeneratorAmount(generatorName));
}

int GeneratorManager::GetAmountOfGeneratorsInThisRank(const std::string& generatorName) const {
    const auto config = GetGeneratorByName(generatorName);
    if (!config) return 0;

    const int amount = GetGeneratorAmount(generatorName);
    const int rank = GetCurrentRank(generatorName);
    // Counts from the threshold last reached: with ranks at 10 and 25 and 12 owned it gives 2.
    // Below the first rank it is the whole amount.
    return amount != 0 && rank >= 1 ? WrappingSubtract(amount, config->Ranks.at(rank - 1).RequiredAmount)
                                    : amount;
}

int GeneratorManager::GetCurrentRank(const std::string& generatorName) const {
    const auto config = GetGeneratorByName(generatorName);
    return config ? GetCurrentRank(*config) : 0;
}

int GeneratorManager::GetCurrentRank(const GeneratorItemModel& generatorConfig) const {
    const int amount = GetGeneratorAmount(generatorConfig.Name);
    const auto& ranks = generatorConfig.Ranks;
    // Stops at the first threshold above the amount, so Ranks must be sorted by rising
    // RequiredAmount. Reaching a threshold exactly counts: with 10, 25 and 50, owning 25 gives
    // rank 2. If no threshold is above, the result equals GetMaxRank.
    const auto next =
        std::ranges::find_if(ranks, [&](const auto& rank) { return rank.RequiredAmount > amount; });
    return static_cast<int>(next - ranks.begin());
}

int GeneratorManager::GetMaxRank(const std::string& generatorName) const {
    const auto config = GetGeneratorByName(generatorName);
    return config ? GetMaxRank(*config) : 0;
}

int GeneratorManager::GetMaxRank(const GeneratorItemModel& generatorConfig) const {
    return static_cast<int>(generatorConfig.Ranks.size());
}

void GeneratorManager::ApplyUsersRankModifiers() {
    // Old rank modifiers go first; otherwise a second run would apply them on top of themselves.
    GameplayModifiersManager::Instance()->RemoveGameplayModifiersWithTag(ModifierTags::Rank);

    // A copy, because whoever hears of a modifier may ask for an entry that does not exist yet.
    const IdleUserModel::GeneratorMap saved = IdleUserManager::Instance()->GetAllGeneratorsFromUser();
    for (const auto& [name, entry] : saved) {
        const auto config = GetGeneratorByName(name);
        // A saved generator that the configuration no longer lists gets no modifiers, but its
        // entry stays.
        if (!config) continue;
        for (const GeneratorRankModel& rank : config->Ranks) {
            // Relies on the rising order of the ranks: after the first one out of reach, no later
            // one is looked at.
            if (rank.RequiredAmount > entry->Amount) break;
            ApplyGeneratorModifier(name, rank.Modifier);
        }
    }
}

void GeneratorManager::CheckIfGeneratorRankedUp(const std::string& generatorName,
                                                const GeneratorUserModel& generatorModel,
                                                int purchasedAmount) {
    const auto config = GetGeneratorByName(generatorName);
    if (!config) return;

    // The entry must still hold the amount from before the purchase. 64 bits keep the sum below
    // from overflowing an int.
    const std::int64_t before = generatorModel.Amount;
    for (const GeneratorRankModel& rank : config->Ranks) {
        // Applies the ranks above the old amount, up to and including the new one. From 8 with 5
        // bought, a rank at 10 is applied and one at 25 is not; from 10, the rank at 10 is skipped
        // because it was reached earlier. One purchase can apply several.
        if (rank.RequiredAmount <= before) continue;
        if (rank.RequiredAmount > before + purchasedAmount) break;
        ApplyGeneratorModifier(generatorName, rank.Modifier);
    }
}

void GeneratorManager::ApplyGeneratorModifier(
    const std::string& generatorName, const std::shared_ptr<GameplayModifierModel>& gameplayModifier) {
    if (!gameplayModifier) return;
    // The configured modifier is shared, so the generator's name is written into a clone; without
    // it the configuration itself would be changed.
    const auto aimed = gameplayModifier->Clone();
    ApplyModifierToSpecificGenerator(*aimed, generatorName);
    GameplayModifiersManager::Instance()->ApplyGameplayModifier(aimed);
}

void GeneratorManager::ApplyModifierToSpecificGenerator(GameplayModifierModel& gameplayModifier,
                                                        const std::string& generatorName) {
    // Only this kind carries generator names, and the ones it had are replaced by the single name
    // given. Other kinds pass through unchanged.
    if (auto* specific = dynamic_cast<SpecificGeneratorMultiplier*>(&gameplayModifier)) {
        specific->GeneratorNames = std::vector{generatorName};
    }
}

}  // namespace TalwickSdk
