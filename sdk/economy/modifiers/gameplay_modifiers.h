// Configured multipliers on the generators. They are shared records with identity: the manager applies
// and removes the very object that the configuration holds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "sdk/economy/modifiers/generator_modifiers_model.h"

namespace TalwickSdk {

/// The tags by which the SDK removes modifiers together.
namespace ModifierTags {
inline const std::string Rank = "Rank";
inline const std::string SoftReset = "SoftReset";
inline const std::string AdBonus = "AdBonus";
}  // namespace ModifierTags

class GameplayModifierModel : public Described {
public:
    GameplayModifierModel();

    std::string Id;
    /// Empty for an ungrouped modifier. "nonGrouped" and "result" are reserved.
    std::string Group;
    std::string Tag;

    virtual std::shared_ptr<GameplayModifierModel> Clone() const = 0;
    /// For GameplayModifiersManager, which remembers what is applied.
    virtual void Apply() = 0;
    virtual void Undo() = 0;
    virtual Json GetValue() const = 0;

    void Describe(Fields& fields) override;
};

using GameplayModifiers = std::vector<std::shared_ptr<GameplayModifierModel>>;

/// Base of the three multipliers on every generator.
class AllGeneratorMultiplier : public GameplayModifierModel {
public:
    double Multiplier = 1;

    void Apply() override;
    void Undo() override;
    Json GetValue() const override { return Multiplier; }
    void Describe(Fields& fields) override;

protected:
    explicit AllGeneratorMultiplier(MultiplierKind kind) : kind_(kind) {}

private:
    MultiplierKind kind_;
};

/// Base of the three multipliers on named generators.
class SpecificGeneratorMultiplier : public GameplayModifierModel {
public:
    /// A rank's modifier leaves it out: the generator manager fills it in on a clone.
    std::optional<std::vector<std::string>> GeneratorNames;
    double Multiplier = 1;

    void Apply() override;
    void Undo() override;
    Json GetValue() const override { return Multiplier; }
    void Describe(Fields& fields) override;

protected:
    explicit SpecificGeneratorMultiplier(MultiplierKind kind) : kind_(kind) {}

private:
    bool CheckNames(std::string_view action) const;

    MultiplierKind kind_;
};

template <class Self, class Base, MultiplierKind Kind>
class MultiplierOfKind : public Base {
public:
    MultiplierOfKind() : Base(Kind) {}

    std::shared_ptr<GameplayModifierModel> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

class AllGeneratorBonusMultiplier
    : public MultiplierOfKind<AllGeneratorBonusMultiplier, AllGeneratorMultiplier, MultiplierKind::Bonus> {};
class AllGeneratorTimeMultiplier
    : public MultiplierOfKind<AllGeneratorTimeMultiplier, AllGeneratorMultiplier, MultiplierKind::Time> {};
class AllGeneratorCostMultiplier
    : public MultiplierOfKind<AllGeneratorCostMultiplier, AllGeneratorMultiplier, MultiplierKind::Cost> {};
class SpecificGeneratorBonusMultiplier
    : public MultiplierOfKind<SpecificGeneratorBonusMultiplier, SpecificGeneratorMultiplier,
                              MultiplierKind::Bonus> {};
class SpecificGeneratorTimeMultiplier
    : public MultiplierOfKind<SpecificGeneratorTimeMultiplier, SpecificGeneratorMultiplier,
                              MultiplierKind::Time> {};
class SpecificGeneratorCostMultiplier
    : public MultiplierOfKind<SpecificGeneratorCostMultiplier, SpecificGeneratorMultiplier,
                              MultiplierKind::Cost> {};

}  // namespace TalwickSdk
