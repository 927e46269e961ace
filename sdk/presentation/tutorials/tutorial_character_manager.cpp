/*
 * Routes requests by name to tutorial characters and dialogs. Showing either one may fetch it from
 * the pool, set it up and cache it, while hiding and animating search the cache only. So a
 * character has to be shown before it can be animated or hidden. A request that finds nothing logs
 * a warning and does not throw.
 */
#include "sdk/presentation/tutorials/tutorial_character_manager.h"

#include "engine/core/fields.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/pool/object_pool.h"
#include "sdk/presentation/tutorials/tutorial_character.h"
#include "sdk/presentation/tutorials/tutorial_dialog.h"
#include "sdk/presentation/tutorials/tutorials_events.h"

namespace TalwickSdk {

namespace {

// Passed as independentTimeScale, so the slides do not depend on the game's time scale.
constexpr bool OnRealTime = true;

// Matches part of a name: "Fox" finds an object called "FoxGuide". If several match, the one
// fetched first wins, and an empty name matches the first live entry. Empty Refs are skipped.
template <class T>
T* FindCached(const std::vector<Ref<T>>& cache, const std::string& name) {
    for (const auto& entry : cache) {
        if (entry && entry->Owner().Name.find(name) != std::string::npos) return entry;
    }
    return nullptr;
}

// Gives null if there is no pool, the pool has no such object or the object lacks the component.
// Nothing is cached then, so the next request asks the pool again.
template <class T>
T* FindOrFetch(std::vector<Ref<T>>& cache, const std::string& name, ObjectPool* pool, GameObject* parent) {
    if (T* cached = FindCached(cache, name)) return cached;
    const GameObject* instance = pool != nullptr ? pool->GetObjectForType(name, parent) : nullptr;
    T* fetched = instance != nullptr ? instance->Get<T>() : nullptr;
    if (fetched != nullptr) {
        // Runs once for each cached object, before its first use. A second run would move a
        // visible character back to its hidden place, or take a turned tip's scale as the dialog's
        // original one.
        fetched->Setup();
        cache.emplace_back(fetched);
    }
    return fetched;
}

}  // namespace

void TutorialCharacterManager::Describe(Fields& fields) {
    fields("CharacterParent", CharacterParent);
    fields("DialogParent", DialogParent);
    fields("Pool", Pool);
}

void TutorialCharacterManager::OnCreate() {
    Singleton::OnCreate();
    // The pool has no such fallback; without one, only what is already cached can be found.
    if (!CharacterParent) CharacterParent = &Owner();
    if (!DialogParent) DialogParent = &Owner();
}

void TutorialCharacterManager::ShowCharacter(const std::string& characterName,
                                             const std::string& dialogPanelName,
                                             std::function<void()> callback) {
    // The result is not needed here: a dialog that cannot be fetched does not keep the character
    // from showing.
    if (!dialogPanelName.empty()) FindOrFetch(dialogs_, dialogPanelName, Pool, DialogParent);
    TutorialCharacter* character = FindOrFetch(characters_, characterName, Pool, CharacterParent);
    if (character == nullptr) return LogHelper::LogWarning("Character pooled is null");
    character->ShowCharacter(std::move(callback), OnRealTime);
}

void TutorialCharacterManager::HideCharacter(const std::string& characterName,
                                             std::function<void()> callback) {
    // Hiding never fetches, since an object fresh from the pool would have nothing to hide.
    TutorialCharacter* character = FindCached(characters_, characterName);
    if (character == nullptr) return LogHelper::LogWarning("Character doesn't exists");
    character->HideCharacter(std::move(callback), OnRealTime);
}

void TutorialCharacterManager::PlayAnimation(const std::string& characterName,
                                             const TutorialCharacterAnimationModel& animationModel,
                                             const std::string& dialogPanelName,
                                             const std::string& dialogLocalizationKey, float nextDelay) {
    if (TutorialCharacter* character = FindCached(characters_, characterName)) {
        character->PlayAnimation(animationModel);
    } else {
        // A missing character does not stop the dialog below, which is shown on its own.
        LogHelper::LogWarning(fmt::format("Character {} doesn't exists", characterName));
    }
    if (!dialogPanelName.empty() && !dialogLocalizationKey.empty())
        ShowDialog(dialogPanelName, dialogLocalizationKey, nextDelay);
}

void TutorialCharacterManager::ShowDialog(const std::string& dialogPanelName,
                                          const std::string& dialogLocalizationKey, float nextDelay) {
    TutorialDialog* dialog = FindOrFetch(dialogs_, dialogPanelName, Pool, DialogParent);
    if (dialog == nullptr)
        return LogHelper::LogWarning(fmt::format("Dialog {} doesn't exists", dialogPanelName));
    dialog->ShowDialog(dialogLocalizationKey, nextDelay);
    // The dialog has only begun to grow at this point, so listeners get it active and with its new
    // key set, but perhaps not yet at full size.
    TutorialsEvents::DialogShown(dialog);
}

void TutorialCharacterManager::HideDialog(const std::string& dialogPanelName,
                                          std::function<void()> callback) {
    TutorialDialog* dialog = FindCached(dialogs_, dialogPanelName);
    if (dialog == nullptr)
        return LogHelper::LogWarning(fmt::format("Dialog {} doesn't exists", dialogPanelName));
    dialog->HideDialog(std::move(callback));
}

}  // namespace TalwickSdk
