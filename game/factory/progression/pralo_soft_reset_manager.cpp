#include "game/factory/progression/pralo_soft_reset_manager.h"

#include "game/factory/player/current_mode.h"
#include "game/factory/progression/progression_manager.h"

void PraloSoftResetManager::StartLoading() {
    const auto progression = ProgressionManager::Instance();
    // Also on an ordinary start: a save made with an earlier list of a lesson's stages may read as not done.
    for (int level = 0; level < progression->GetCurrentProgressionLevelNumber(); ++level) {
        progression->CompleteLevelTutorials(level);
    }
    if (progression->IsSoftResetDue()) SoftReset(false);
    SoftResetManager::StartLoading();
}

void PraloSoftResetManager::SoftReset(bool changeScene) {
    SoftResetManager::SoftReset(changeScene);
    CurrentMode::SetFlag(ProgressionKeys::SoftResetDue, false);
    PlayerManager::Instance()->SaveLocalFileInBackground();
}
