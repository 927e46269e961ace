/*
 * Ties a button and a timer to AdBonusManager. Initialize takes hold of the manager and subscribes
 * RefreshButton to the unstacking of bonuses. WatchAd subscribes to the video's events and then
 * shows it: completion leads to GiveBonus, and closing drops both subscriptions, so a completion
 * counts only if it arrives before the close.
 */
#include "sdk/economy/views/watch_ad_button.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/economy/ads/ads_manager.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/presentation/widgets/timer_label.h"

namespace TalwickSdk {

void WatchAdButton::Describe(Fields& fields) {
    fields("Placement", Placement);
    fields("WatchButton", WatchButton);
    fields("Timer", Timer);
    fields.Operation("WatchAdAction", this, &WatchAdButton::WatchAdAction);
}

void WatchAdButton::OnEnable() {
    const auto bonus = AdBonusManager::Instance();
    if (!bonus_ && bonus && bonus->IsLoaded) {
        Initialize();
    } else {
        // Also reached when bonus_ is held from an earlier enable; the WhileAlive subscription
        // goes on refreshing the button in the meantime.
        WhileEnabled(DependencyManager::OnEverythingLoaded, &WatchAdButton::Initialize);
    }
}

void WatchAdButton::Initialize() {
    bonus_ = AdBonusManager::Instance();
    RefreshButton();
    if (!unstacked_.IsActive())
        unstacked_ = WhileAlive(AdBonusManager::OnAdUnstacked, &WatchAdButton::RefreshButton);
}

void WatchAdButton::RefreshButton() {
    if (!bonus_) return;
    if (WatchButton) WatchButton->SetInteractable(bonus_->CanWatchMoreAds());
    if (Timer) Timer->StartTimer(bonus_->GetBonusTimeRemaining());
}

bool WatchAdButton::WatchAd() {
    const auto ads = AdsManager::Instance();
    if (!bonus_ || !ads || !ads->IsAdAvailable(AdTypes::REWARDED_VIDEO, Placement)) return false;

    // A video that failed to show never closed, and its subscription would pay the next one twice.
    StopListeningToVideo();
    // Both subscriptions come before ShowRewardedVideo, so that an event raised during that call
    // is not missed.
    videoClosed_ = WhileAlive(AdsManager::OnRewardedVideoClosed, &WatchAdButton::AdClosed);
    videoCompleted_ = WhileAlive(AdsManager::OnRewardedVideoCompleted, &WatchAdButton::AdCompleted);
    ads->ShowRewardedVideo(Placement);
    return true;
}

// Relies on the check in WatchAd, which subscribes to the completion only when bonus_ is set.
void WatchAdButton::GiveBonus() {
    bonus_->AdWatched();
    RefreshButton();
}

void WatchAdButton::StopListeningToVideo() {
    videoClosed_.Cancel();
    videoCompleted_.Cancel();
}

}  // namespace TalwickSdk
