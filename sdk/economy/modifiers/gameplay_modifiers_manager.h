// Owns the list of modifiers in force, for as long as its scene. Nothing here is saved: after a load or a
// change of mode, whoever granted a modifier applies it again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/economy/modifiers/gameplay_modifiers.h"
#include "sdk/foundation/player/player_model.h"

namespace TalwickSdk {

class GameplayModifiersManager : public Singleton<GameplayModifiersManager> {
public:
    /// Once per call, after the tables have changed, and also when nothing did.
    static inline Event<> OnGameplayModifiersApplied;
    static inline Event<> OnGameplayModifiersRemoved;

    /// In order of application. A modifier applied twice stands in it twice.
    const GameplayModifiers& AppliedModifiers() const { return applied_; }
    bool HasModifierWithTag(const std::string& tag) const;

    /// A list that the configuration left out costs a warning; null entries are passed over.
    void ApplyGameplayModifiers(const std::optional<GameplayModifiers>& gameplayModifiers);
    void ApplyGameplayModifier(const std::shared_ptr<GameplayModifierModel>& gameplayModifier);

    /// By identity, one application each. What is not applied is passed over.
    void RemoveGameplayModifiers(const std::optional<GameplayModifiers>& gameplayModifiers);
    void RemoveGameplayModifier(const std::shared_ptr<GameplayModifierModel>& gameplayModifier);
    void RemoveGameplayModifiersWithTag(const std::string& tag);
    void RemoveAllGameplayModifiers();

protected:
    void OnEnable() override;

private:
    void NewItemsAdded(const PlayerItems& playerItems);

    GameplayModifiers applied_;
};

}  // namespace TalwickSdk
