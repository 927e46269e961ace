// The screen that covers every change of scene, and the level-won screen before it. It is made in the first
// scene and stays for the run. The belt takes it down when the floor is ready.
#pragma once

#include <functional>

#include "game/prelude.h"
#include "sdk/foundation/scenes/loading_screen_manager.h"

class PraloLoadingScreenManager : public LoadingScreenManager {
public:
    Ref<GameObject> LoadingScreen;
    Ref<GameObject> LevelClearedContent;
    /// Seconds that the level-won screen stays.
    float MinTimeToShow = 0;

    static Ref<PraloLoadingScreenManager> Instance() { return InstanceAs<PraloLoadingScreenManager>(); }

    void Describe(Fields& fields) override;

    void ToggleBackground(bool visible) override;
    /// Calls `continuation` after MinTimeToShow.
    void ShowLevelWon(std::function<void()> continuation);
    void Continue();
    void OnSceneLoaded();

protected:
    /// The slider holds the part that is still to load, and moves only by more than a step.
    void ShowProgress(float progress) override;

private:
    void ResetBar();

    std::function<void()> callback_;
    float currentValue_ = 0;
};
