/*
 * Folds configured multipliers into the shared stacking tables and takes them out again. One
 * family works on the table for all generators, the other on one table per named generator, and
 * each object's kind selects output, time or cost. Undo uses the object's current group,
 * multiplier and names, so these must stay as they were at Apply. Without a table instance,
 * neither call changes anything.
 */
#include "sdk/economy/modifiers/gameplay_modifiers.h"

#include "engine/core/fields.h"
#include "sdk/foundation/helpers/guid.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

// Every newly constructed modifier gets its own Id, but Clone uses the copy constructor and so
// keeps the Id of its source.
GameplayModifierModel::GameplayModifierModel() : Id(NewGuid()) {}

void GameplayModifierModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Group", Group);
    fields("Tag", Tag);
}

void AllGeneratorMultiplier::Apply() {
    if (const auto tables = GeneratorModifiersModel::Instance())
        tables->AllTable(kind_).Add(Group, Multiplier);
}

void AllGeneratorMultiplier::Undo() {
    const auto tables = GeneratorModifiersModel::Instance();
    // Only a group without an entry brings the warning; removing an ungrouped multiplier always
    // reports success.
    if (tables && !tables->AllTable(kind_).Remove(Group, Multiplier)) {
        LogHelper::LogWarning("Trying to remove a GameplayModifier, but it doesn't seem to be added.");
    }
}

void AllGeneratorMultiplier::Describe(Fields& fields) {
    GameplayModifierModel::Describe(fields);
    fields("Multiplier", Multiplier);
}

void SpecificGeneratorMultiplier::Apply() {
    const auto tables = GeneratorModifiersModel::Instance();
    if (!CheckNames("apply") || !tables) return;

    for (const std::string& name : *GeneratorNames) {
        // Indexing creates a neutral table for a generator seen for the first time. A name listed
        // twice is multiplied twice, and Undo walks the same list to match.
        if (!name.empty()) tables->SpecificTables(kind_)[name].Add(Group, Multiplier);
    }
}

void SpecificGeneratorMultiplier::Undo() {
    const auto tables = GeneratorModifiersModel::Instance();
    if (!CheckNames("remove") || !tables) return;

    GroupTablesByGenerator& byGenerator = tables->SpecificTables(kind_);
    for (const std::string& name : *GeneratorNames) {
        // Looks before indexing, so that undoing does not create a table for an unknown generator.
        if (byGenerator.contains(name)) byGenerator[name].Remove(Group, Multiplier);
    }
}

bool SpecificGeneratorMultiplier::CheckNames(std::string_view action) const {
    // A list left out and a list with no names are both refused, but the warning tells them apart
    // as "Null" or "Empty".
    if (GeneratorNames && !GeneratorNames->empty()) return true;

    LogHelper::LogWarning(
        fmt::format("Unable to {} GameplayModifier 'SpecificGenerator{}Multiplier'. {} list of generators "
                    "names to apply modifier",
                    action, EnumName(kind_), GeneratorNames ? "Empty" : "Null"));
    return false;
}

void SpecificGeneratorMultiplier::Describe(Fields& fields) {
    GameplayModifierModel::Describe(fields);
    fields("GeneratorNames", GeneratorNames);
    fields("Multiplier", Multiplier);
}

}  // namespace TalwickSdk
