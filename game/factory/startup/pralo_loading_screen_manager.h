// The screen that covers every change of scene, and the level-won screen before it. It is made in the first
// scene and stays for the run. The belt takes it down when the floor is ready.
#pragma once

#include <functional>
#include <string>

#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class Text;
}

namespace TalwickSdk {
class ProgressBar;
}

class PraloLoadingScreenManager : public Singleton<PraloLoadingScreenManager> {
public:
    Ref<GameObject> LoadingScreen;
    Ref<GameObject> Background;
    Ref<GameObject> LevelClearedContent;
    Ref<Text> PlayerIdLabel;
    Ref<Text> EnvironmentLabel;
    /// Its slider holds the part that is still to load.
    Ref<ProgressBar> Progress;
    /// Seconds that the level-won screen stays.
    float MinTimeToShow = 0;
    float DependencyPercentageWeight = 0.7F;
    float SceneloadPercentageWeight = 0.3F;
    bool AutoShowOnSceneLoad = true;
    bool AutoHideOnSceneDoneLoading = false;
    /// The bar stands still while this is set.
    bool WaitForLogos = false;

    void Describe(Fields& fields) override;

    virtual void ToggleBackground(bool visible);
    bool IsVisible() const { return isVisible_; }
    /// Calls `continuation` after MinTimeToShow.
    void ShowLevelWon(std::function<void()> continuation);
    void Continue();
    void OnSceneLoaded();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    virtual void PopulatePlayerIdLabel();
    virtual void PopulateEnvironmentLabel();
    virtual void PopulateLoadingProgressLabel(float progress);

private:
    void OnStartLoadingScene();
    void PlayerInitialized();
    void PlayerAuthenticated(const std::string& playerId);
    void ResetBar();

    std::function<void()> callback_;
    std::string environment_;
    std::string playerId_;
    float currentValue_ = 0;
    float maxPercentageLoaded_ = 0;
    bool isFirstLoad_ = true;
    bool isVisible_ = false;
};
