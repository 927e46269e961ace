/*
 * Applies modifiers and records each application, so that exactly those can be undone later.
 * Single, tagged and item-granted modifiers all pass through the two list methods, which change
 * the tables first, then the record, and raise one event at the end. The record never holds null,
 * and the tag searches depend on that.
 */
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"

#include "sdk/economy/items/item_models.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {

void GameplayModifiersManager::OnEnable() {
    WhileEnabled(PlayerManager::OnItemsAdded, &GameplayModifiersManager::NewItemsAdded);
}

bool GameplayModifiersManager::HasModifierWithTag(const std::string& tag) const {
    return std::ranges::any_of(applied_, [&](const auto& modifier) { return modifier->Tag == tag; });
}

void GameplayModifiersManager::ApplyGameplayModifiers(
    const std::optional<GameplayModifiers>& gameplayModifiers) {
    if (!gameplayModifiers) {
        LogHelper::LogWarning("Unable to apply gameplay modifiers. Null list of modifiers");
        return;
    }
    for (const auto& modifier : *gameplayModifiers) {
        if (!modifier) continue;
        modifier->Apply();
        // Recorded once per application, even if the object is already listed, so each one needs
        // its own removal.
        applied_.push_back(modifier);
    }
    OnGameplayModifiersApplied.Raise();
}

void GameplayModifiersManager::ApplyGameplayModifier(
    const std::shared_ptr<GameplayModifierModel>& gameplayModifier) {
    if (!gameplayModifier) {
        LogHelper::LogWarning("Unable to apply gameplay modifier. Null config for modifier");
        return;
    }
    // Wrapped in a list, so that a single modifier follows the same path and raises the same
    // event.
    ApplyGameplayModifiers(GameplayModifiers{gameplayModifier});
}

void GameplayModifiersManager::RemoveGameplayModifiers(
    const std::optional<GameplayModifiers>& gameplayModifiers) {
    if (!gameplayModifiers) {
        LogHelper::LogWarning("Unable to remove gameplay modifiers. Null list of modifiers");
        return;
    }
    for (const auto& modifier : *gameplayModifiers) {
        // Compares pointers, not Ids, since a clone shares its source's Id. Only the first match
        // goes, so an object applied twice stays in force once. A null entry finds no match.
        const auto first = std::ranges::find(applied_, modifier);
        if (first == applied_.end()) continue;
        modifier->Undo();
        applied_.erase(first);
    }
    OnGameplayModifiersRemoved.Raise();
}

void GameplayModifiersManager::RemoveGameplayModifier(
    const std::shared_ptr<GameplayModifierModel>& gameplayModifier) {
    if (gameplayModifier) RemoveGameplayModifiers(GameplayModifiers{gameplayModifier});
}

void GameplayModifiersManager::RemoveGameplayModifiersWithTag(const std::string& tag) {
    // Works on a copy because the removal shrinks applied_ meanwhile. An object applied twice is
    // in the copy twice and so is removed completely.
    GameplayModifiers tagged = applied_;
    std::erase_if(tagged, [&](const auto& modifier) { return modifier->Tag != tag; });
    RemoveGameplayModifiers(std::move(tagged));
}

void GameplayModifiersManager::RemoveAllGameplayModifiers() {
    // The list is emptied before the first Undo, and the old entries live until the loop ends.
    // Listeners then find nothing applied.
    for (const auto& modifier : std::exchange(applied_, {})) modifier->Undo();
    OnGameplayModifiersRemoved.Raise();
}

void GameplayModifiersManager::NewItemsAdded(const PlayerItems& playerItems) {
    // Each definition is applied in its own call, so one batch of items can raise the applied
    // event several times.
    for (const auto& definition : PlayerManager::Instance()->GetModifiersItemsFromPlayerItems(playerItems)) {
        ApplyGameplayModifiers(definition->Modifiers);
    }
}

}  // namespace TalwickSdk
