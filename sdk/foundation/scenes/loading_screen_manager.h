// The loading screen, which stays for the run. Its bar mixes the progress of the start-up graph with that
// of the scene change, and only rises while it is shown.
#pragma once

#include <string>

#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace TalwickSdk {

class ProgressBar;

class LoadingScreenManager : public Singleton<LoadingScreenManager> {
public:
    /// Holds the bar still.
    bool WaitForLogos = false;
    /// The whole screen.
    Ref<GameObject> Background;
    Ref<Text> PlayerIdLabel;
    Ref<Text> EnvironmentLabel;
    float DependencyPercentageWeight = 0.7F;
    float SceneloadPercentageWeight = 0.3F;
    Ref<ProgressBar> Progress;
    bool AutoShowOnSceneLoad = true;
    bool AutoHideOnSceneDoneLoading = false;

    void Describe(Fields& fields) override;

    virtual void ToggleBackground(bool visible);
    bool IsVisible() const { return isVisible_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Every frame, with the highest progress since the last reset.
    virtual void ShowProgress(float progress);
    virtual void PopulatePlayerIdLabel();
    virtual void PopulateEnvironmentLabel();
    virtual void PopulateLoadingProgressLabel(float progress);

private:
    void StartLoadingScene();
    void PlayerInitialized();
    void PlayerAuthenticated(const std::string& playerId);

    std::string environment_;
    std::string playerId_;
    float maxPercentageLoaded_ = 0;
    bool isFirstLoad_ = true;
    bool isVisible_ = false;
};

}  // namespace TalwickSdk
