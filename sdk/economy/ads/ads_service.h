// What an advertising provider implements, and the default one, which never has an ad. AdsManager owns
// the service; a provider reports what happens by raising the manager's static events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

namespace AdTypes {
constexpr int NONE = 0;
constexpr int INTERSTITIAL = 3;
constexpr int BANNER_BOTTOM = 8;
constexpr int BANNER_TOP = 16;
constexpr int REWARDED_VIDEO = 128;
constexpr int NON_SKIPPABLE_VIDEO = REWARDED_VIDEO;
}  // namespace AdTypes

class IAdsService {
public:
    virtual ~IAdsService() = default;

    /// Calls `initializationFinished` exactly once, when the kinds listed are ready.
    virtual void Initialize(std::function<void()> initializationFinished,
                            const std::vector<int>& adTypes) = 0;
    virtual bool IsAdAvailable(int adType, const std::string& placementId) = 0;
    /// These three answer false when nothing can be shown.
    virtual bool ShowInterstitial(const std::string& placementId) = 0;
    virtual bool ShowVideoReward(const std::string& placementId) = 0;
    virtual bool ShowBanner(int bannerType) = 0;
    virtual void HideBanner(int bannerType) = 0;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

class AdsService : public IAdsService {
public:
    /// For a provider that derives from this class.
    Event<bool> OnRewardedVideoLoaded;
    Event<> OnRewardedVideoFailedToLoad;
    Event<> OnRewardedVideoShown;
    Event<> OnRewardedVideoShowFailed;
    Event<bool> OnRewardedVideoClosed;
    Event<double, std::string> OnRewardedVideoFinished;
    Event<> OnRewardedVideoClicked;
    Event<> OnRewardedVideoExpired;
    Event<bool> OnInterstitialVideoLoaded;
    Event<> OnInterstitialVideoFailedToLoad;
    Event<> OnInterstitialVideoShown;
    Event<> OnInterstitialShowFailed;
    Event<> OnInterstitialVideoClicked;
    Event<> OnInterstitialVideoExpired;
    Event<> OnInterstitialVideoClosed;

    void Initialize(std::function<void()> initializationFinished,
                    const std::vector<int>& /*adTypes*/) override {
        if (initializationFinished) initializationFinished();
    }
    bool IsAdAvailable(int /*adType*/, const std::string& /*placementId*/) override { return false; }
    bool ShowInterstitial(const std::string& /*placementId*/) override { return false; }
    bool ShowVideoReward(const std::string& /*placementId*/) override { return false; }
    bool ShowBanner(int /*bannerType*/) override { return false; }
    void HideBanner(int /*bannerType*/) override {}
    void OnApplicationFocus(bool /*hasFocus*/) override {}
};

}  // namespace TalwickSdk
