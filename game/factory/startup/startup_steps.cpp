/*
 * Holds the start-up steps that report through FinishedLoading. The floor's step fetches the
 * level's scene object from the pool in a coroutine, brings it to life, and then reports success,
 * or failure if nothing came.
 */
#include "game/factory/startup/startup_steps.h"

#include "engine/core/fields.h"
#include "game/factory/pools/pools.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/navigation/navigation_buttons.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/foundation/helpers/log_helper.h"

void InstallationManager::Describe(Fields& fields) {
    ILoadable::Describe(fields);
    fields("Button", Button);
    fields("WaitForId", WaitForId);
    fields.Operation("Continue", this, &InstallationManager::Continue);
}

void InstallationManager::Continue() {
    if (Button) Button->SetActive(false);
    FinishedLoading(true);
}

void GameplayContentManager::StartLoading() {
    StartTask(LoadLevel());
}

Completion<Ref<GameObject>> GameplayContentManager::LoadScenePrefabAsync() {
    if (const ProgressionModel* level = ProgressionManager::Instance()->GetCurrentProgressionModel()) {
        return GameplayPool::Pool()->GetObjectForTypeAsync(level->ScenePrefabName, &Owner());
    }
    // A completion already fulfilled with null lets LoadLevel resume and take its failure branch,
    // instead of waiting for a floor that will not come.
    Completion<Ref<GameObject>> nothing;
    nothing(nullptr);
    return nothing;
}

Routine GameplayContentManager::LoadLevel() {
    const auto loading = LoadScenePrefabAsync();
    const Ref<GameObject> floor = co_await loading;
    if (!floor) {
        LogHelper::LogError("Null scene prefab object. Fail trying to get the scene object from the pool");
        FinishedLoading(false);
        co_return;
    }
    // The pool was given this object as the parent, so the floor is detached before it is
    // activated.
    floor->SetParent(nullptr);
    floor->SetActive(true);
    if (MetaTasksManager::Instance()->IsMetaActive()) {
        NavigationHud::Instance()->SelectButtonOfType(typeid(LabNavigationButton));
    }
    // Reported last, so the floor is active by the time this step counts as finished.
    FinishedLoading(true);
}
