/*
 * Does the arithmetic of stacking multipliers. Each table holds a factor per group, a shared
 * factor for ungrouped multipliers, and their product, which is recalculated after every change so
 * that readers need no loop. The model picks the table by kind and hands out references, so
 * callers change the live tables; Clone gives an independent copy.
 */
#include "sdk/economy/modifiers/generator_modifiers_model.h"

#include <cmath>
#include <limits>

namespace TalwickSdk {

using GameplayModifierConstants::NON_GROUPED;
using GameplayModifierConstants::RESULT;

void GroupTable::Add(const std::string& group, double multiplier) {
    if (group.empty()) {
        // Ungrouped 1.5 and 1.2 multiply to 1.8.
        entries_[NON_GROUPED] *= multiplier;
    } else if (entries_.contains(group)) {
        // Only the part above 1 is added: 1.5 and then 1.2 in one group give 1.5 + 0.2 = 1.7.
        entries_[group] += multiplier - 1;
    } else {
        entries_[group] = multiplier;
    }
    UpdateResult();
}

bool GroupTable::Remove(const std::string& group, double multiplier) {
    if (group.empty()) {
        entries_[NON_GROUPED] /= multiplier;
    } else if (entries_.contains(group)) {
        // The reverse of Add: taking 1.2 from 1.7 leaves 1.5, and taking 1.5 from that leaves 1,
        // which is neutral in the product.
        entries_[group] -= multiplier - 1;
        if (std::abs(entries_[group]) < std::numeric_limits<float>::denorm_min()) entries_.erase(group);
    } else {
        return false;
    }
    UpdateResult();
    return true;
}

void GroupTable::UpdateResult() {
    double product = 1;
    for (const auto& [group, factor] : entries_) {
        // The previous product sits in the same map and must be skipped, or it would be multiplied
        // in again. An ungrouped 2 and a group at 1.7 give 3.4.
        if (group != RESULT) product *= factor;
    }
    entries_[RESULT] = product;
}

GroupTable& GeneratorModifiersModel::AllTable(MultiplierKind kind) {
    if (kind == MultiplierKind::Bonus) return AllGeneratorBonusMultiplierByGroup;
    // Whatever is neither Bonus nor Time falls through to Cost, so a new kind needs its own branch
    // here and in SpecificTables.
    return kind == MultiplierKind::Time ? AllGeneratorTimeMultiplierByGroup
                                        : AllGeneratorCostMultiplierByGroup;
}

GroupTablesByGenerator& GeneratorModifiersModel::SpecificTables(MultiplierKind kind) {
    if (kind == MultiplierKind::Bonus) return SpecificGeneratorsBonusMultipliersByGroup;
    return kind == MultiplierKind::Time ? SpecificGeneratorsTimeMultipliersByGroup
                                        : SpecificGeneratorsCostMultipliersByGroup;
}

std::unique_ptr<GeneratorModifiersModel> GeneratorModifiersModel::Clone() const {
    // Copies table by table into a fresh object. A table added to the class must be added here
    // too, or snapshots will show it as neutral.
    auto copy = std::make_unique<GeneratorModifiersModel>();
    copy->AllGeneratorBonusMultiplierByGroup = AllGeneratorBonusMultiplierByGroup;
    copy->SpecificGeneratorsBonusMultipliersByGroup = SpecificGeneratorsBonusMultipliersByGroup;
    copy->AllGeneratorTimeMultiplierByGroup = AllGeneratorTimeMultiplierByGroup;
    copy->SpecificGeneratorsTimeMultipliersByGroup = SpecificGeneratorsTimeMultipliersByGroup;
    copy->AllGeneratorCostMultiplierByGroup = AllGeneratorCostMultiplierByGroup;
    copy->SpecificGeneratorsCostMultipliersByGroup = SpecificGeneratorsCostMultipliersByGroup;
    return copy;
}

}  // namespace TalwickSdk
