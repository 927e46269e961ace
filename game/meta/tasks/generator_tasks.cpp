/*
 * Works out what a station task starts from and which texts and icon it uses. InitializeTaskModel
 * reads the type from Data, asks the kind's Count how far the stations already are, and lets
 * StartForAny or StartForSpecific turn that into Amount and, by default, Objective. Later progress
 * is filtered through FillsRequirement, which reads the same Data.
 */
#include "game/meta/tasks/generator_tasks.h"

#include "game/factory/generators/pralo_generator_manager.h"
#include "sdk/presentation/localization/localization.h"

namespace {
constexpr const char* TypeKey = "Type";
constexpr const char* AnyType = "Any";

const GeneratorList& Catalogue() {
    return GeneratorManager::Instance()->GetGenerators();
}
}  // namespace

// Without a type in Data, Amount and Objective stay as they were.
void GeneratorTaskModel::InitializeTaskModel() {
    if (!Data.contains(TypeKey)) return;
    if (IsSpecific()) {
        StartForSpecific(Count(SpecificGenerator()));
    } else if (DataText(TypeKey) == AnyType) {
        int total = 0;
        for (const auto& generator : Catalogue()) total += Count(generator->Name);
        StartForAny(total);
    }
    // The start functions only write the fields and complete nothing, so a task that is already
    // full gets one step of zero progress.
    if (IsComplete()) UpdateProgress(0);
}

// With 10 stations in the catalogue and 3 already done, an untouched task starts at 3 of 10.
void GeneratorTaskModel::StartForAny(int total) {
    Objective = static_cast<double>(Catalogue().size());
    Amount += total;
}

// A count of 4 still gives 1, since the default objective is a single act.
void GeneratorTaskModel::StartForSpecific(int count) {
    Objective = 1;
    if (count > 0) Amount = 1;
}

// Tests only for "Specific", so a task of another type accepts any station.
bool GeneratorTaskModel::FillsRequirement(const std::string& generatorName) const {
    return !IsSpecific() || generatorName == SpecificGenerator();
}

bool GeneratorTaskModel::IsSpecific() const {
    return DataText(TypeKey) == "Specific";
}

std::string GeneratorTaskModel::SpecificGenerator() const {
    return DataText("Generator");
}

// A name that begins with "generator_0" gets a text of its own, without a sprite. A type that is
// neither of the two gives an empty text.
std::string GeneratorTaskModel::GetLocalizedDescription() const {
    const std::string prefix = "TaskDescription_" + Kind();
    if (DataText(TypeKey) == AnyType) return Localization::Get(prefix + "_Any");
    if (!IsSpecific()) return {};

    const std::string station = SpecificGenerator();
    if (station.starts_with("generator_0")) return Localization::Get(prefix + "_SpecificMother");
    return Localization::Format(prefix + "_Specific", InlineStationSprite(station));
}

std::string GeneratorTaskModel::GetIconName() const {
    return "task_icon_" + Kind();
}

std::string GeneratorTaskModel::GetInfoName() const {
    return "task_info_" + Kind();
}

// Being 0 or 1, the sum over the catalogue is the number of automated stations.
int AutomateGeneratorTaskModel::Count(const std::string& generatorName) const {
    return PraloGeneratorManager::Instance()->IsAutomated(generatorName) ? 1 : 0;
}

int UnlockGeneratorTaskModel::Count(const std::string& generatorName) const {
    return GeneratorManager::Instance()->GetGeneratorAmount(generatorName) > 0 ? 1 : 0;
}

int UpgradeGeneratorTaskModel::Count(const std::string& generatorName) const {
    return GeneratorManager::Instance()->GetGeneratorAmount(generatorName);
}

std::string UpgradeGeneratorTaskModel::GetIconName() const {
    const bool isMother = IsSpecific() && SpecificGenerator().ends_with("_0");
    return GeneratorTaskModel::GetIconName() + (isMother ? "_mother" : "");
}

int UnlockGeneratorSlotTaskModel::Count(const std::string& generatorName) const {
    return PraloGeneratorManager::Instance()->GetMachineUnlockedSlots(generatorName);
}
