/*
 * Runs the logos as a timed routine that frees the loading bar partway through and ends the
 * start-up step last.
 */
#include "sdk/foundation/scenes/company_logo_manager.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "sdk/foundation/scenes/loading_screen_manager.h"

namespace TalwickSdk {

void CompanyLogoManager::Describe(Fields& fields) {
    ILoadable::Describe(fields);
    fields("Logos", Logos);
    fields("StayTime", StayTime);
    fields("FadeoutTime", FadeoutTime);
    fields("DelayLoadingBar", DelayLoadingBar);
    fields("MinDelayToLoadNextScene", MinDelayToLoadNextScene);
}

void CompanyLogoManager::StartLoading() {
    // Set before the routine starts, so the bar is held from the beginning of the stay.
    LoadingScreenManager::Instance()->WaitForLogos = true;
    StartRoutine(ShowLogos());
}

Routine CompanyLogoManager::ShowLogos() {
    co_await Seconds(StayTime);
    Tween::Fade(Logos, 0, FadeoutTime).Unscaled();
    co_await Seconds(FadeoutTime + DelayLoadingBar);
    LoadingScreenManager::Instance()->WaitForLogos = false;
    // The bar's delay has already been waited out. With a minimum of 3 and a bar delay of 1, 2
    // seconds remain; with 1 and 2 the result is -1 and the step ends at once.
    const float remaining = MinDelayToLoadNextScene - DelayLoadingBar;
    if (remaining > 0) co_await RealSeconds(remaining);
    FinishedLoading(true);
}

}  // namespace TalwickSdk
