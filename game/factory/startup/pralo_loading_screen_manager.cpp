#include "game/factory/startup/pralo_loading_screen_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "platform/device/device.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {
/// Smaller changes of the progress are not drawn.
constexpr float BarStep = 0.05F;

float Weighted(float progress, float weight) {
    return std::isnan(progress) ? 0 : progress * weight;
}
}  // namespace

void PraloLoadingScreenManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("LoadingScreen", LoadingScreen);
    fields("Background", Background);
    fields("LevelClearedContent", LevelClearedContent);
    fields("PlayerIdLabel", PlayerIdLabel);
    fields("EnvironmentLabel", EnvironmentLabel);
    fields("Progress", Progress);
    fields("MinTimeToShow", MinTimeToShow);
    fields("DependencyPercentageWeight", DependencyPercentageWeight);
    fields("SceneloadPercentageWeight", SceneloadPercentageWeight);
    fields("AutoShowOnSceneLoad", AutoShowOnSceneLoad);
    fields("AutoHideOnSceneDoneLoading", AutoHideOnSceneDoneLoading);
    fields("WaitForLogos", WaitForLogos);
    fields.Operation("Continue", this, &PraloLoadingScreenManager::Continue);
}

void PraloLoadingScreenManager::OnCreate() {
    Singleton::OnCreate();
    WhileAlive(SceneEvents::OnStartLoadingScene, &PraloLoadingScreenManager::OnStartLoadingScene);
    WhileAlive(PlayerEvents::OnPlayerInitialized, &PraloLoadingScreenManager::PlayerInitialized);
    WhileAlive(PlayerManager::OnPlayerIdSet, &PraloLoadingScreenManager::PlayerAuthenticated);
}

void PraloLoadingScreenManager::OnStart() {
    environment_ = SdkManager::Instance()->Configuration.Environment;
    PopulateEnvironmentLabel();
    isVisible_ = true;
}

void PraloLoadingScreenManager::OnUpdate() {
    if (!isVisible_ || WaitForLogos) return;
    const auto loader = DependencyManager::Instance();
    const float progress = Weighted(TalwickSceneManager::PercentageLoaded(), SceneloadPercentageWeight) +
                           Weighted(loader ? loader->PercentageLoaded() : 0, DependencyPercentageWeight);
    maxPercentageLoaded_ = std::max(maxPercentageLoaded_, progress);
    if (std::abs(maxPercentageLoaded_ - currentValue_) <= BarStep) return;

    currentValue_ = maxPercentageLoaded_;
    Progress->UpdateValues(1 - currentValue_, 1, true, true);
    PopulateLoadingProgressLabel(currentValue_);
}

void PraloLoadingScreenManager::ToggleBackground(bool visible) {
    isVisible_ = visible;
    Background->SetActive(visible);
    if (visible) return;

    LevelClearedContent->SetActive(false);
    maxPercentageLoaded_ = 0;
    ResetBar();
    if (std::exchange(isFirstLoad_, false)) {
        AnalyticsManager::Instance()->TrackCustomEvent("TimeUntilLoadingHidden",
                                                       {{"Time", static_cast<float>(Time::Real())}});
    }
}

void PraloLoadingScreenManager::ShowLevelWon(std::function<void()> continuation) {
    LoadingScreen->SetActive(true);
    LevelClearedContent->SetActive(true);
    ResetBar();
    callback_ = std::move(continuation);
    CallAfter(Seconds(MinTimeToShow), &PraloLoadingScreenManager::Continue);
}

void PraloLoadingScreenManager::Continue() {
    if (const auto continuation = std::exchange(callback_, nullptr)) continuation();
}

void PraloLoadingScreenManager::OnSceneLoaded() {
    if (AutoHideOnSceneDoneLoading) ToggleBackground(false);
}

void PraloLoadingScreenManager::OnStartLoadingScene() {
    maxPercentageLoaded_ = 0;
    if (AutoShowOnSceneLoad) ToggleBackground(true);
}

void PraloLoadingScreenManager::PlayerInitialized() {
    PlayerAuthenticated(PlayerManager::Instance()->GetPlayerId());
}

void PraloLoadingScreenManager::PlayerAuthenticated(const std::string& playerId) {
    if (playerId.empty()) return;
    playerId_ = playerId;
    PopulatePlayerIdLabel();
}

void PraloLoadingScreenManager::ResetBar() {
    currentValue_ = 0;
    Progress->UpdateValues(1, 1);
    PopulateLoadingProgressLabel(0);
}

void PraloLoadingScreenManager::PopulatePlayerIdLabel() {
    PlayerIdLabel->SetText(playerId_);
}

void PraloLoadingScreenManager::PopulateEnvironmentLabel() {
    EnvironmentLabel->SetText(TextFormat::Format("v{0} {1}", Platform::Device::Version(), environment_));
}

void PraloLoadingScreenManager::PopulateLoadingProgressLabel(float progress) {
    Progress->SetLabelValue(TextFormat::Single(progress, "P"));
}
