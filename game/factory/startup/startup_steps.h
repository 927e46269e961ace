// The game's small start-up steps. Each lives with its scene.
#pragma once

#include "game/prelude.h"
#include "sdk/foundation/scenes/company_logo_manager.h"
#include "sdk/foundation/startup/singleton.h"

/// The logo splash, which holds back the first change of scene. It is the SDK's, which holds the loading bar
/// of PraloLoadingScreenManager meanwhile.
class PraloCompanyLogoManager : public CompanyLogoManager {};

/// Finishes at once.
class InstallationManager : public ILoadable {
public:
    Ref<GameObject> Button;
    bool WaitForId = false;

    void Describe(Fields& fields) override;
    void StartLoading() override { FinishedLoading(true); }
    void Continue();
};

/// Puts the current level's floor into the scene. After the pools, the progression and the renovation.
class GameplayContentManager : public LoadableSingleton<GameplayContentManager> {
public:
    void StartLoading() override;
    /// Comes to nothing for a level without a row, or a floor that the pool lacks.
    Completion<Ref<GameObject>> LoadScenePrefabAsync();

private:
    Routine LoadLevel();
};
