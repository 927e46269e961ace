/*
 * Starts one ad service, passes show and hide requests on to it, and turns the static ad events
 * into analytics records. An interstitial or video request stores its placement in lastPlacement_,
 * tracks "started" and only then calls the service; the event handlers receive no placement, so
 * they read it back from that field. Loading ends when the service calls back. Until StartLoading
 * has made a service, requests are still tracked but reach no provider.
 */
#include "sdk/economy/ads/ads_manager.h"

#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"

namespace TalwickSdk {
namespace {

// These texts go out as the adType value, so changing one changes the reported data.
constexpr const char* Interstitial = "Interstitial";
constexpr const char* RewardedVideo = "RewardedVideo";
constexpr const char* Banner = "Banner";

AnalyticsData AdAction(const char* adType, const std::string& placement, const char* action) {
    return {{"adType", adType}, {"adPlacement", placement}, {"actionType", action}};
}

/// The end of a video is reported with its keys in an order of its own.
AnalyticsData VideoEnd(const std::string& placement, const char* action) {
    return {{"adType", RewardedVideo}, {"actionType", action}, {"adPlacement", placement}};
}

void Track(const AnalyticsData& data) {
    AnalyticsManager::Instance()->TrackCustomEvent("AdAction", data);
}

}  // namespace

void AdsManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(OnInterstitialClosed, &AdsManager::InterstitialClosed);
    WhileEnabled(OnInterstitialClicked, &AdsManager::InterstitialClicked);
    WhileEnabled(OnInterstitialShown, &AdsManager::InterstitialShown);
    WhileEnabled(OnRewardedVideoClicked, &AdsManager::RewardedVideoClicked);
    WhileEnabled(OnRewardedVideoClosed, &AdsManager::RewardedVideoClosed);
    WhileEnabled(OnRewardedVideoCompleted, &AdsManager::RewardedVideoCompleted);
    WhileEnabled(OnRewardedVideoShown, &AdsManager::RewardedVideoShown);
    WhileEnabled(OnRewardedVideoFinished, &AdsManager::RewardedVideoFinished);
    WhileEnabled(OnRewardedVideoShowFailed, &AdsManager::RewardedVideoShowFailed);
}

void AdsManager::StartLoading() {
    // Stored before Initialize runs, because the callback may come within that call, as it does
    // with the default service, and listeners may then ask for an ad at once.
    service_ = CreateService();
    // No banner kind is in the list, so the callback says nothing about banners being ready.
    service_->Initialize(Guarded([this] { ServiceInitialized(); }),
                         {AdTypes::INTERSTITIAL, AdTypes::REWARDED_VIDEO});
}

void AdsManager::ServiceInitialized() {
    OnInitializeCompleted.Raise();
    FinishedLoading(true);
    LogHelper::LogSdk("Ads Manager Finished Initialization", LogHelper::DEPENDENCY_MANAGER_TAG);
}

std::unique_ptr<IAdsService> AdsManager::CreateService() {
    // Reached unless a subclass overrides this method. The default service answers false to
    // availability and show requests, so the game runs on without ads.
    LogHelper::LogWarning("No AdService Provided, initializing with Default.");
    return std::make_unique<AdsService>();
}

void AdsManager::OnFocus(bool focused) {
    // A focus change that comes before the service exists is dropped, not kept for later.
    if (service_) service_->OnApplicationFocus(focused);
}

void AdsManager::OnDestroy() {
    if (!service_) LogHelper::LogError("AdsService IS NULL and trying to remove listeners");
}

bool AdsManager::IsAdAvailable(int adType, const std::string& placementId) const {
    return service_ && service_->IsAdAvailable(adType, placementId);
}

void AdsManager::ShowInterstitial(const std::string& placementId) {
    // Set before the service is called, since a provider may raise its events from within the show
    // call. Interstitials and videos share this one field, so a newer request replaces the
    // placement that later events report.
    lastPlacement_ = placementId;
    Track(AdAction(Interstitial, placementId, "started"));
    // The answer is not used: "started" counts requests, not ads that appeared.
    if (service_) service_->ShowInterstitial(placementId);
}

void AdsManager::ShowRewardedVideo(const std::string& placementId) {
    lastPlacement_ = placementId;
    Track(AdAction(RewardedVideo, placementId, "started"));
    if (service_) service_->ShowVideoReward(placementId);
}

void AdsManager::ShowBanner(int bannerType) {
    // A banner request has no placement id, so the active scene takes its place and lastPlacement_
    // stays as it was.
    Track(AdAction(Banner, TalwickSceneManager::GetActiveScene(), "started"));
    if (service_) service_->ShowBanner(bannerType);
}

void AdsManager::HideBanner(int bannerType) {
    Track(AdAction(Banner, TalwickSceneManager::GetActiveScene(), "closed"));
    if (service_) service_->HideBanner(bannerType);
}

void AdsManager::InterstitialClosed() {
    Track(AdAction(Interstitial, lastPlacement_, "closed"));
}

void AdsManager::InterstitialClicked() {
    Track(AdAction(Interstitial, lastPlacement_, "clicked"));
}

void AdsManager::InterstitialShown() {
    Track(AdAction(Interstitial, lastPlacement_, "shown"));
}

void AdsManager::RewardedVideoClicked() {
    Track(AdAction(RewardedVideo, lastPlacement_, "clicked"));
}

void AdsManager::RewardedVideoClosed() {
    Track(VideoEnd(lastPlacement_, "closed"));
}

void AdsManager::RewardedVideoCompleted() {
    Track(VideoEnd(lastPlacement_, "completed"));
}

void AdsManager::RewardedVideoShown() {
    Track(AdAction(RewardedVideo, lastPlacement_, "shown"));
}

void AdsManager::RewardedVideoFinished(double /*amount*/, const std::string& /*currency*/) {
    // Neither amount nor currency enters the record; a listener that needs them must take them
    // from the event.
    Track(AdAction(RewardedVideo, lastPlacement_, "finished"));
}

void AdsManager::RewardedVideoShowFailed(const std::string& error) {
    AnalyticsData data = AdAction(RewardedVideo, lastPlacement_, "failed");
    data["error"] = error;
    Track(data);
}

}  // namespace TalwickSdk
