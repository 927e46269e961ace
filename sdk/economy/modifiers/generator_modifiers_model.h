// Owns the stacking tables that applied modifiers are folded into, for as long as its scene. Multipliers
// of one group add up as percentages; groups, and ungrouped multipliers, multiply.
#pragma once

#include <memory>
#include <string>

#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

namespace GameplayModifierConstants {
inline const std::string NON_GROUPED = "nonGrouped";
inline const std::string RESULT = "result";
}  // namespace GameplayModifierConstants

/// One factor per group, and their product under "result".
class GroupTable {
public:
    /// An empty `group` means ungrouped.
    void Add(const std::string& group, double multiplier);
    /// False, with nothing changed, when the group has no entry.
    bool Remove(const std::string& group, double multiplier);

    double Result() const { return entries_.at(GameplayModifierConstants::RESULT); }
    const OrderedMap<std::string, double>& Entries() const { return entries_; }

private:
    void UpdateResult();

    OrderedMap<std::string, double> entries_{{GameplayModifierConstants::NON_GROUPED, 1},
                                             {GameplayModifierConstants::RESULT, 1}};
};

using GroupTablesByGenerator = OrderedMap<std::string, GroupTable>;

/// What a multiplier acts on: output, interval (as a divisor) or price.
enum class MultiplierKind { Bonus, Time, Cost };

class GeneratorModifiersModel : public Singleton<GeneratorModifiersModel> {
public:
    GroupTable AllGeneratorBonusMultiplierByGroup;
    GroupTablesByGenerator SpecificGeneratorsBonusMultipliersByGroup;
    GroupTable AllGeneratorTimeMultiplierByGroup;
    GroupTablesByGenerator SpecificGeneratorsTimeMultipliersByGroup;
    GroupTable AllGeneratorCostMultiplierByGroup;
    GroupTablesByGenerator SpecificGeneratorsCostMultipliersByGroup;

    GroupTable& AllTable(MultiplierKind kind);
    GroupTablesByGenerator& SpecificTables(MultiplierKind kind);

    /// A snapshot of the tables, which belongs to no scene.
    virtual std::unique_ptr<GeneratorModifiersModel> Clone() const;
};

}  // namespace TalwickSdk
