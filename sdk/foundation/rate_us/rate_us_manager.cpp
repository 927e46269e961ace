/*
 * Keeps the player's rating status in a main-game counter and opens the dialog that asks for a
 * rating. StartLoading reads the counter, SetRateStatus replaces it, and the dialog is handed this
 * manager as it opens.
 */
#include "sdk/foundation/rate_us/rate_us_manager.h"

#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/presentation/panels/panels_events.h"

namespace TalwickSdk {

using GameModeConstants::MAIN_GAME;

void RateUsModel::Describe(Fields& fields) {
    fields("ShowPrereqs", ShowPrereqs);
}

void RateUsManager::StartLoading() {
    rateStatus_ = PlayerManager::Instance()->GetCounter(CountersConstants::RATE_US, MAIN_GAME,
                                                        RateUsConstants::NOT_ASKET_YET);
    // NeedToRate looks at rateStatus_, so the counter has to be read first.
    if (NeedToRate()) RateUsModel = ConfigHelper::LoadConfig<TalwickSdk::RateUsModel>("rate_us");
    FinishedLoading(true);
}

// The member changes along with the counter, so NeedToRate gives the new answer at once.
void RateUsManager::SetRateStatus(int newRateStatus) {
    rateStatus_ = newRateStatus;
    PlayerManager::Instance()->SetCounter(CountersConstants::RATE_US, newRateStatus, MAIN_GAME, false);
}

void RateUsManager::ShowRateUsPanel() {
    PanelsEvents::ShowPanel(
        "RateUsDialog", PanelBehavior::KeepActive,
        WithPanel<RateUsDialog>(Guarded([this](RateUsDialog& dialog) { dialog.InitializeRateUs(this); })));
}

}  // namespace TalwickSdk
