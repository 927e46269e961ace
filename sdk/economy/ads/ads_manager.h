// The one way to advertising. It owns the ad service from the time it loads until its scene ends, and
// reports every step to analytics as "AdAction". How a show went is only known through the events.
#pragma once

#include <memory>
#include <string>

#include "sdk/economy/ads/ads_service.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class AdsManager : public LoadableSingleton<AdsManager> {
public:
    static inline Event<> OnInitializeCompleted;

    static inline Event<> OnInterstitialLoaded;
    static inline Event<> OnInterstitialFailedToLoad;
    static inline Event<> OnInterstitialShown;
    static inline Event<> OnInterstitialShowFailed;
    static inline Event<> OnInterstitialClosed;
    static inline Event<> OnInterstitialClicked;
    static inline Event<> OnInterstitialExpired;

    /// With the kind of banner.
    static inline Event<int> OnBannerLoaded;
    static inline Event<> OnBannerLoadFailed;
    static inline Event<> OnBannerShown;
    static inline Event<> OnBannerClicked;
    static inline Event<> OnBannerExpired;

    static inline Event<> OnRewardedVideoLoaded;
    static inline Event<std::string> OnRewardedVideoFailedToLoad;
    static inline Event<> OnRewardedVideoShown;
    static inline Event<std::string> OnRewardedVideoShowFailed;
    /// With an amount and its currency.
    static inline Event<double, std::string> OnRewardedVideoFinished;
    /// Dismissed, with or without the reward.
    static inline Event<> OnRewardedVideoClosed;
    /// The reward was earned.
    static inline Event<> OnRewardedVideoCompleted;
    static inline Event<> OnRewardedVideoExpired;
    static inline Event<> OnRewardedVideoClicked;

    void StartLoading() override;

    bool IsAdAvailable(int adType, const std::string& placementId) const;
    virtual void ShowInterstitial(const std::string& placementId);
    virtual void ShowRewardedVideo(const std::string& placementId);
    virtual void ShowBanner(int bannerType);
    virtual void HideBanner(int bannerType);

protected:
    void OnEnable() override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

    /// Where a game plugs in its provider.
    virtual std::unique_ptr<IAdsService> CreateService();

    virtual void InterstitialClosed();
    virtual void InterstitialClicked();
    virtual void InterstitialShown();
    virtual void RewardedVideoClicked();
    virtual void RewardedVideoClosed();
    virtual void RewardedVideoCompleted();
    virtual void RewardedVideoShown();
    virtual void RewardedVideoFinished(double amount, const std::string& currency);
    virtual void RewardedVideoShowFailed(const std::string& error);

private:
    void ServiceInitialized();

    std::unique_ptr<IAdsService> service_;
    std::string lastPlacement_;
};

}  // namespace TalwickSdk
