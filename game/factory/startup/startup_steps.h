// The game's small start-up steps. Each lives with its scene.
#pragma once

#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class CanvasGroup;
}

/// The logo splash, which holds back the first change of scene. Times are seconds.
class PraloCompanyLogoManager : public ILoadable {
public:
    Ref<CanvasGroup> Logos;
    float StayTime = 0;
    float FadeoutTime = 0;
    /// Both count from the end of the fade.
    float DelayLoadingBar = 0;
    float MinDelayToLoadNextScene = 0;

    void Describe(Fields& fields) override;
    void StartLoading() override;

private:
    Routine ShowLogos();
};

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
