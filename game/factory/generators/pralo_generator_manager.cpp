/*
 * Keeps the configuration of the stations and changes their saved state: unlocking, upgrading,
 * adding slots and moving slot cycles on. Start-up loads the tables, and later calls combine them
 * with the player's saved entry, which holds the level as Amount and the slots under its Data. The
 * overrides first ask IsBaseGenerator; the base station is answered from its own progression
 * table, the others by the base class. A purchase changes the saved state first and raises its
 * events afterwards, so listeners see the finished result.
 */
#include "game/factory/generators/pralo_generator_manager.h"

#include <algorithm>

#include "game/factory/helpers/mapped_config.h"
#include "game/factory/progression/progression_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace {
/// The share of an interval that a tap on the machine saves.
constexpr float TapBoost = 0.15F;
/// From this level number on the base station follows the second table.
constexpr int FirstVariantLevel = 3;

int CurrentLevel() {
    return ProgressionManager::Instance()->GetCurrentProgressionLevelNumber();
}
}  // namespace

void PraloGeneratorManager::StartLoading() {
    // Comes first, because the steps that repair saved stations and cache their items walk the
    // configuration loaded here.
    LoadConfiguration();
    RunStationsThatRunByThemselves();
    ApplyUsersRankModifiers();
    CacheGeneratorItems();
    FinishedLoading(true);
}

void PraloGeneratorManager::LoadConfiguration() {
    const auto generators = LoadMappedConfig<PraloGeneratorsModel>("generators");
    config_ = std::make_shared<PraloGeneratorsModel>(generators);
    maxAmountOfBaseGenerator_ = generators.MaxAmountOfBaseGenerator;
    // The table is picked once, by the level at loading time, while IsBaseGenerator asks for the
    // current level on each call.
    baseGeneratorProgression_ = LoadMappedConfig<std::vector<BaseGeneratorProgressionModel>>(
        CurrentLevel() >= FirstVariantLevel ? "base_generator_variant" : "base_generator");
    MachineModels = LoadMappedConfig<std::vector<ConveyorBeltMachineModel>>("Machines");

    const auto ranks = LoadMappedConfig<std::vector<GeneratorRankModel>>("generator_ranks");
    // The base station gets a single rank, due at its maximum level, in place of the shared rank
    // list.
    GeneratorRankModel onlyRank;
    onlyRank.RequiredAmount = maxAmountOfBaseGenerator_;
    // MachineModels must be filled by now, since IsBaseGenerator looks up the level's first row in
    // it.
    for (const auto& station : config_->Generators) {
        station->Ranks = IsBaseGenerator(station->Name) ? std::vector{onlyRank} : ranks;
    }
}

// Nothing in the game takes a station's automation away, so a station that waits for taps against its
// configuration was saved by an earlier balance. It runs now as a new player's does, without the event of
// an automation, which nobody earned.
void PraloGeneratorManager::RunStationsThatRunByThemselves() {
    for (const auto& station : config_->Generators) {
        GeneratorUserModel* entry = Entry(station->Name);
        // Passed over are stations without a saved entry, those configured to wait for taps, and
        // those that run by themselves already.
        if (entry == nullptr || station->WaitForGeneration || !entry->WaitForGeneration) continue;
        entry->WaitForGeneration = false;
        entry->GenerationState = GeneratorsStates::StatesGeneration::GENERATING;
    }
}

void PraloGeneratorManager::CacheGeneratorItems() {
    generatorCustomDataByName_.clear();
    for (const auto& station : config_->Generators) {
        const std::string text = ValueOr(station->CustomData, GENERATOR_ITEMS_KEY).ToText();
        const auto items = JsonHelper::DesarializeObject<GeneratorItems>(text);
        // The first station of a name keeps its items and a later one is only logged. Text that
        // does not parse leaves no entry, so GetGeneratorItems answers null for that station.
        if (items && !generatorCustomDataByName_.emplace(station->Name, *items).second) {
            LogHelper::LogError(fmt::format("Two generators are called '{}'", station->Name));
        }
    }
}

GeneratorList PraloGeneratorManager::GetCurrentLevelGenerators() const {
    const int level = CurrentLevel();
    GeneratorList stations;
    for (const ConveyorBeltMachineModel& row : MachineModels) {
        if (row.Level == level) stations.push_back(GetGeneratorByName(row.Generator));
    }
    return stations;
}

// Takes the first unowned station in belt order, even if a later one is owned. With A and C owned
// but not B, this gives B, and GetLastGeneratorUnlocked gives A.
std::shared_ptr<GeneratorItemModel> PraloGeneratorManager::GetNextGeneratorToUnlock() const {
    for (const auto& station : GetCurrentLevelGenerators()) {
        if (station && GetGeneratorAmount(station->Name) == 0) return station;
    }
    return nullptr;
}

std::shared_ptr<GeneratorItemModel> PraloGeneratorManager::GetLastGeneratorUnlocked() const {
    std::shared_ptr<GeneratorItemModel> last;
    for (const auto& station : GetCurrentLevelGenerators()) {
        // A null row ends the search just as an unowned station does, whereas
        // GetNextGeneratorToUnlock steps over it.
        if (!station || GetGeneratorAmount(station->Name) <= 0) break;
        last = station;
    }
    return last;
}

// The pointer leads into MachineModels, so changing that vector can leave it dangling. If several
// rows name the generator, the first one counts.
const ConveyorBeltMachineModel* PraloGeneratorManager::GetMachineModel(const std::string& generator) const {
    const auto row = std::ranges::find(MachineModels, generator, &ConveyorBeltMachineModel::Generator);
    return row != MachineModels.end() ? &*row : nullptr;
}

const GeneratorItems* PraloGeneratorManager::GetGeneratorItems(const std::string& generator) const {
    const auto items = generatorCustomDataByName_.find(generator);
    return items != generatorCustomDataByName_.end() ? &items->second : nullptr;
}

std::string PraloGeneratorManager::GetPibbleOf(const std::string& generator) const {
    const GeneratorItems* items = GetGeneratorItems(generator);
    return items != nullptr ? items->Common : "";
}

// Reads the player's saved entry, not the configuration; a station without an entry counts as not
// automated. Offline production stops at the first station for which this is false.
bool PraloGeneratorManager::IsAutomated(const std::string& generator) const {
    const GeneratorUserModel* station = Entry(generator);
    return station != nullptr && !station->WaitForGeneration;
}

bool PraloGeneratorManager::UnlockGenerator(const std::string& generatorName, bool ignoreCost) {
    const auto cost = GetGeneratorUnlockCost(generatorName);
    GeneratorUserModel* station = PayForUnlock(generatorName, cost, ignoreCost);
    // Without a paid entry the call ends here, before any slot, amount or event is touched.
    if (station == nullptr) return false;

    // A new station starts at level 1 with one slot, index 0. Without this list the slot methods
    // would find nothing to work on.
    auto slots = std::make_shared<GeneratorSlotList>();
    slots->Slots.emplace_back();
    station->Amount = 1;
    if (!station->Data) station->Data.emplace();
    (*station->Data)[GeneratorSlotList::DataKey] = std::move(slots);

    AnalyticsManager::Instance()->TrackCustomEvent("STATION_STATION_UNLOCKED",
                                                   {{"generator_id", generatorName}});
    // Raised only now, when the amount and the slot list are both in place, so a listener can
    // already look up slot 0.
    OnConveyorBeltGeneratorSlotUnlocked.Raise(generatorName, 0);
    OnPurchasedGenerator.Raise(generatorName, 1, cost);
    OnGeneratorFirstPurchase.Raise(generatorName);
    return true;
}

bool PraloGeneratorManager::UpgradeGenerator(const std::string& generatorName, int purchaseQuantity,
                                             bool ignoreCost) {
    const auto cost = GetGeneratorUpgradeCost(generatorName, purchaseQuantity);
    GeneratorUserModel* station = PayForUpgrade(generatorName, cost, ignoreCost);
    if (station == nullptr) return false;

    // Has to be read before the amount grows. With 2 levels to go, buying 1 must not count as a
    // rank-up; read afterwards, the distance would be 1 and the check below would pass.
    const int untilNextRank = GetAmountOfGeneratorsUntilNextRank(generatorName);
    // Also runs before the amount changes, as it is given the quantity separately from the
    // station's old amount.
    CheckIfGeneratorRankedUp(generatorName, *station, purchaseQuantity);
    station->Amount += purchaseQuantity;

    AnalyticsManager::Instance()->TrackCustomEvent(
        "STATION_STATION_UPGRADED", {{"generator_id", generatorName}, {"level", station->Amount}});
    OnPurchasedGenerator.Raise(generatorName, purchaseQuantity, cost);
    if (purchaseQuantity >= untilNextRank) OnGeneratorRankUp.Raise(generatorName);
    return true;
}

// The base station is whichever generator the first row of the current level names, so the answer
// depends on the row order and changes with the level. An empty name is rejected, so it cannot
// match a row that names no generator.
bool PraloGeneratorManager::IsBaseGenerator(const std::string& generatorName) const {
    const auto first = std::ranges::find(MachineModels, CurrentLevel(), &ConveyorBeltMachineModel::Level);
    return !generatorName.empty() && first != MachineModels.end() && first->Generator == generatorName;
}

std::shared_ptr<ICost> PraloGeneratorManager::GetBaseGeneratorUpgradeCost(int level) const {
    // Levels count from 1 and rows from 0: the step from level 1 to 2 is priced by row 0.
    if (level <= 0 || level > std::ssize(baseGeneratorProgression_)) return nullptr;
    return baseGeneratorProgression_[level - 1].Cost;
}

// Null has two causes: a level outside the table, or a cost that is not a ResourceCost.
std::shared_ptr<ResourceCost> PraloGeneratorManager::BaseLevelPrice(int level) const {
    return std::dynamic_pointer_cast<ResourceCost>(GetBaseGeneratorUpgradeCost(level));
}

std::optional<float> PraloGeneratorManager::GetBaseGeneratorProductionTime(int level) const {
    // With 50 rows, level 60 is read as row 49. Level 0 or an empty table gives a negative row and
    // so no time.
    const int row = std::min(level, static_cast<int>(baseGeneratorProgression_.size())) - 1;
    if (row < 0) return std::nullopt;
    return baseGeneratorProgression_[row].Time;
}

double PraloGeneratorManager::GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                                    bool ignoreAllMultiplier) const {
    if (!IsBaseGenerator(generatorConfig.Name)) {
        return GeneratorManager::GetProductionInterval(generatorConfig, ignoreAllMultiplier);
    }
    // The base station's interval comes straight from the table; ignoreAllMultiplier has no effect
    // on it.
    if (const auto time = GetBaseGeneratorProductionTime(GetGeneratorAmount(generatorConfig.Name)))
        return *time;
    // Reached when the base station is not owned or its table is empty. The 1 keeps callers
    // supplied with a positive interval.
    LogHelper::LogWarning(
        "Fail trying to get the produciton time for the base generator. Value time returned is 1");
    return 1;
}

std::shared_ptr<ResourceCost> PraloGeneratorManager::GetGeneratorUpgradeCost(const std::string& generatorName,
                                                                             int purchaseQuantity) const {
    if (!IsBaseGenerator(generatorName)) {
        return GeneratorManager::GetGeneratorUpgradeCost(generatorName, purchaseQuantity);
    }
    const int level = GetGeneratorAmount(generatorName);
    // Steps beyond the maximum are not priced: with a maximum of 50, asking for 5 at level 48 adds
    // up the prices of levels 48 and 49.
    const int quantity = std::min(purchaseQuantity, maxAmountOfBaseGenerator_ - level);
    double sum = 0;
    for (int step = 0; step < quantity; ++step) {
        if (const auto price = BaseLevelPrice(level + step)) sum += price->Amount;
    }
    return std::make_shared<ResourceCost>(ResourceManager::POINTS, sum);
}

std::shared_ptr<ResourceCost> PraloGeneratorManager::GetGeneratorUpgradeCost(
    const std::string& generatorName) const {
    if (!IsBaseGenerator(generatorName)) return GeneratorManager::GetGeneratorUpgradeCost(generatorName);
    // At the maximum this overload answers null, while the one with a quantity answers a cost of
    // 0.
    return IsGeneratorAtMax(generatorName) ? nullptr : BaseLevelPrice(GetGeneratorAmount(generatorName));
}

int PraloGeneratorManager::GetMaxGeneratorsPurchasable(const std::string& generatorName, int maxCap) const {
    if (!IsBaseGenerator(generatorName)) {
        return GeneratorManager::GetMaxGeneratorsPurchasable(generatorName, maxCap);
    }
    const int level = GetGeneratorAmount(generatorName);
    const double balance = ResourceManager::Instance()->GetResourceAmount(ResourceManager::POINTS);
    double sum = 0;
    int affordable = 0;
    // Adds up prices until the balance falls short. With 100 points and prices of 30, 40 and 50,
    // the sums are 30, 70 and 120, so the count stays at 2.
    for (; level + affordable < maxAmountOfBaseGenerator_; ++affordable) {
        const auto price = BaseLevelPrice(level + affordable);
        if (!price) return 1;
        sum += price->Amount;
        if (balance < sum) break;
    }
    // At least 1 is returned even when the balance covers no level, so the result does not prove
    // that a purchase can be paid.
    return std::max(affordable, 1);
}

bool PraloGeneratorManager::IsGeneratorAtMax(const std::string& generatorName) const {
    if (!IsBaseGenerator(generatorName)) return GeneratorManager::IsGeneratorAtMax(generatorName);
    return GetGeneratorAmount(generatorName) >= maxAmountOfBaseGenerator_;
}

int PraloGeneratorManager::GetAmountOfGeneratorsUntilNextRank(const std::string& generatorName) const {
    if (!IsBaseGenerator(generatorName)) {
        return GeneratorManager::GetAmountOfGeneratorsUntilNextRank(generatorName);
    }
    return static_cast<int>(baseGeneratorProgression_.size()) - GetGeneratorAmount(generatorName);
}

int PraloGeneratorManager::GetCurrentRank(const std::string& generatorName) const {
    // The base station stays at rank 0 on all its levels, although GetMaxRank gives 1 for it.
    return IsBaseGenerator(generatorName) ? 0 : GeneratorManager::GetCurrentRank(generatorName);
}

int PraloGeneratorManager::GetMaxRank(const GeneratorItemModel& generatorConfig) const {
    return IsBaseGenerator(generatorConfig.Name) ? 1 : GeneratorManager::GetMaxRank(generatorConfig);
}

void PraloGeneratorManager::ApplyGeneratorModifier(
    const std::string& generatorName, const std::shared_ptr<GameplayModifierModel>& gameplayModifier) {
    // Modifiers for the base station are dropped here, in keeping with its interval, which is read
    // from the table alone.
    if (!IsBaseGenerator(generatorName))
        GeneratorManager::ApplyGeneratorModifier(generatorName, gameplayModifier);
}

int PraloGeneratorManager::GetMachineUnlockedSlots(const std::string& generator) const {
    const auto list = GeneratorSlotList::Of(Entry(generator));
    return list ? static_cast<int>(list->Slots.size()) : 0;
}

GeneratorSlot* PraloGeneratorManager::GetSlot(const std::string& generator, int slot) const {
    const auto list = GeneratorSlotList::Of(Entry(generator));
    return list && slot >= 0 && slot < std::ssize(list->Slots) ? &list->Slots[slot] : nullptr;
}

void PraloGeneratorManager::UnlockGeneratorSlot(const std::string& generator) {
    // The count before adding is also the index of the new slot: with 2 slots unlocked, the new
    // one is index 2, and the events carry that number.
    const int unlocked = GetMachineUnlockedSlots(generator);
    const ConveyorBeltMachineModel* machine = GetMachineModel(generator);
    // A station with no slots is refused too, because its first slot comes from UnlockGenerator.
    // This also guarantees that the slot list below exists.
    if (machine == nullptr || unlocked == 0 || unlocked >= machine->SlotsCount) return;

    // May move the slots in memory, so pointers from GetSlot must not be kept across this call.
    GeneratorSlotList::Of(Entry(generator))->Slots.emplace_back();
    AnalyticsManager::Instance()->TrackCustomEvent(
        "STATION_PROCESSOR_UNLOCK", {{"generator_id", generator}, {"number_of_processor", unlocked}});
    OnConveyorBeltGeneratorSlotUnlocked.Raise(generator, unlocked);
}

void PraloGeneratorManager::Generate(const std::string& generator, int slot) {
    GeneratorSlot* state = GetSlot(generator, slot);
    if (state == nullptr) return;
    // Only the state changes; the time already gathered in the slot stays as it is.
    state->GenerationState = GeneratorsStates::StatesGeneration::GENERATING;
    OnGenerationStarted.Raise(generator, slot);
}

double PraloGeneratorManager::GetGeneratorProductionTime(const std::string& generator, int slot) const {
    const GeneratorSlot* state = GetSlot(generator, slot);
    return state != nullptr ? state->ProductionTime : 0;
}

double PraloGeneratorManager::ModifyGeneratorProductionTime(const std::string& generator, int slot,
                                                            double delta) {
    GeneratorSlot* state = GetSlot(generator, slot);
    // The sum is not limited to the interval. A cycle pushed past its end is completed by the next
    // production pass, not here.
    return state != nullptr ? state->ProductionTime += delta : 0;
}

bool PraloGeneratorManager::TryIncreaseGeneratorProduction(const std::string& generator) {
    const auto list = GeneratorSlotList::Of(Entry(generator));
    const auto config = GetGeneratorByName(generator);
    if (!list || !config) return false;

    // Uses the interval with multipliers applied: at 4 seconds, a tap moves a cycle on by 0.6
    // seconds.
    const double boost = GetProductionInterval(*config, false) * TapBoost;
    bool boosted = false;
    for (GeneratorSlot& slot : list->Slots) {
        if (!slot.IsGenerating()) continue;
        slot.ProductionTime += boost;
        boosted = true;
    }
    return boosted;
}
