/*
 * Draws loading progress as a bar that empties, and runs the level-won screen, which holds a
 * continuation until its time is up or Continue is called. Both uses share one bar, so it is reset
 * whenever the screen is hidden or the level-won content appears.
 */
#include "game/factory/startup/pralo_loading_screen_manager.h"

#include <cmath>

#include "engine/core/fields.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {
/// Smaller changes of the progress are not drawn.
constexpr float BarStep = 0.05F;
}  // namespace

void PraloLoadingScreenManager::Describe(Fields& fields) {
    LoadingScreenManager::Describe(fields);
    fields("LoadingScreen", LoadingScreen);
    fields("LevelClearedContent", LevelClearedContent);
    fields("MinTimeToShow", MinTimeToShow);
    fields.Operation("Continue", this, &PraloLoadingScreenManager::Continue);
}

void PraloLoadingScreenManager::ShowProgress(float progress) {
    if (std::abs(progress - currentValue_) <= BarStep) return;
    currentValue_ = progress;
    // The bar shows what remains: progress 0.3 draws 0.7 of 1, while the label gets 0.3.
    Progress->UpdateValues(1 - currentValue_, 1, true, true);
    PopulateLoadingProgressLabel(currentValue_);
}

void PraloLoadingScreenManager::ToggleBackground(bool visible) {
    LoadingScreenManager::ToggleBackground(visible);
    if (visible) return;
    LevelClearedContent->SetActive(false);
    ResetBar();
}

void PraloLoadingScreenManager::ShowLevelWon(std::function<void()> continuation) {
    LoadingScreen->SetActive(true);
    LevelClearedContent->SetActive(true);
    ResetBar();
    callback_ = std::move(continuation);
    CallAfter(Seconds(MinTimeToShow), &PraloLoadingScreenManager::Continue);
}

void PraloLoadingScreenManager::Continue() {
    // The callback is cleared before it runs, so when a tap and the timer both arrive, the second
    // finds nothing, and the continuation may itself set a new one.
    if (const auto continuation = std::exchange(callback_, nullptr)) continuation();
}

void PraloLoadingScreenManager::OnSceneLoaded() {
    if (AutoHideOnSceneDoneLoading) ToggleBackground(false);
}

void PraloLoadingScreenManager::ResetBar() {
    currentValue_ = 0;
    Progress->UpdateValues(1, 1);
    PopulateLoadingProgressLabel(0);
}
