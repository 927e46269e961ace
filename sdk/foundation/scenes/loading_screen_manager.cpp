/*
 * Drives the loading screen from scene and player events and from a per-frame update. While the
 * screen is visible and no logos hold it, OnUpdate weighs the scene and start-up progress, keeps
 * the highest sum so far and passes it to the bar and its label. The start of a scene change
 * resets that maximum, as does hiding the screen. The labels for the player's id and the
 * environment are filled separately, when their values become known.
 */
#include "sdk/foundation/scenes/loading_screen_manager.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "platform/device/device.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace TalwickSdk {
namespace {

/// A part that is not a number counts as nothing.
float Weighted(float progress, float weight) {
    // Otherwise one such part would make the whole sum NaN, std::max in OnUpdate would keep the
    // old maximum, and the bar would stand still even while the other part advanced.
    return std::isnan(progress) ? 0 : progress * weight;
}

}  // namespace

void LoadingScreenManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("WaitForLogos", WaitForLogos);
    fields("Background", Background);
    fields("PlayerIdLabel", PlayerIdLabel);
    fields("EnvironmentLabel", EnvironmentLabel);
    fields("DependencyPercentageWeight", DependencyPercentageWeight);
    fields("SceneloadPercentageWeight", SceneloadPercentageWeight);
    fields("Progress", Progress);
    fields("AutoShowOnSceneLoad", AutoShowOnSceneLoad);
    fields("AutoHideOnSceneDoneLoading", AutoHideOnSceneDoneLoading);
}

void LoadingScreenManager::OnCreate() {
    Singleton::OnCreate();
    WhileAlive(SceneEvents::OnStartLoadingScene, &LoadingScreenManager::StartLoadingScene);
    WhileAlive(SceneEvents::OnSceneLoaded, [this] {
        if (AutoHideOnSceneDoneLoading) ToggleBackground(false);
    });
    WhileAlive(PlayerEvents::OnPlayerInitialized, &LoadingScreenManager::PlayerInitialized);
    WhileAlive(PlayerManager::OnPlayerIdSet, &LoadingScreenManager::PlayerAuthenticated);
}

void LoadingScreenManager::OnStart() {
    environment_ = SdkManager::Instance()->Configuration.Environment;
    PopulateEnvironmentLabel();
    // Until this is set, OnUpdate leaves the bar alone.
    isVisible_ = true;
}

void LoadingScreenManager::OnUpdate() {
    if (WaitForLogos || !isVisible_) return;
    const auto loader = DependencyManager::Instance();
    // With the default weights, a finished start-up graph and a scene change at 0.25 give 0.25 *
    // 0.3 + 1 * 0.7 = 0.775. Without a DependencyManager the second part is 0.
    const float value = Weighted(TalwickSceneManager::PercentageLoaded(), SceneloadPercentageWeight) +
                        Weighted(loader ? loader->PercentageLoaded() : 0, DependencyPercentageWeight);
    maxPercentageLoaded_ = std::max(maxPercentageLoaded_, value);
    ShowProgress(maxPercentageLoaded_);
}

void LoadingScreenManager::ShowProgress(float progress) {
    Progress->UpdateValues(progress, 1, /*animate=*/true, /*independentTimeScale=*/true);
    PopulateLoadingProgressLabel(progress);
}

void LoadingScreenManager::ToggleBackground(bool visible) {
    isVisible_ = visible;
    Background->SetActive(visible);
    if (visible) return;

    // The bar is emptied without animation as the screen goes away, so that the next showing does
    // not begin with the old value.
    maxPercentageLoaded_ = 0;
    Progress->UpdateValues(0, 1, /*animate=*/false, /*independentTimeScale=*/true);
    const auto analytics = AnalyticsManager::Instance();
    // The exchange comes first in the condition, so the first hide uses up the flag even when
    // there is no analytics manager. Later hides send nothing.
    if (std::exchange(isFirstLoad_, false) && analytics) {
        analytics->TrackCustomEvent("TimeUntilLoadingHidden", {{"Time", static_cast<float>(Time::Real())}});
    }
}

void LoadingScreenManager::StartLoadingScene() {
    // Needed even when the screen does not show itself: the maximum of the previous change would
    // otherwise hide the progress of this one.
    maxPercentageLoaded_ = 0;
    if (AutoShowOnSceneLoad) ToggleBackground(true);
}

void LoadingScreenManager::PlayerInitialized() {
    PlayerAuthenticated(PlayerManager::Instance()->GetPlayerId());
}

// Reached from both player events, whichever comes first. An empty id is ignored, so it cannot
// wipe one that is already on the label.
void LoadingScreenManager::PlayerAuthenticated(const std::string& playerId) {
    if (playerId.empty()) return;
    playerId_ = playerId;
    PopulatePlayerIdLabel();
}

void LoadingScreenManager::PopulatePlayerIdLabel() {
    if (PlayerIdLabel) PlayerIdLabel->SetText(playerId_);
}

void LoadingScreenManager::PopulateEnvironmentLabel() {
    if (!EnvironmentLabel) return;
    EnvironmentLabel->SetText(TextFormat::Format("v{0} {1}", Platform::Device::Version(), environment_));
}

void LoadingScreenManager::PopulateLoadingProgressLabel(float progress) {
    // Progress runs from 0 to 1 here and the label shows a percentage: 0.775 is formatted as 77.5.
    Progress->SetLabelValue(FormatHelper::WithPercentSign(TextFormat::Single(progress * 100, "N2")));
}

}  // namespace TalwickSdk
