// The default button of the ad bonus: it asks for a rewarded video, stacks the bonus when the video is
// completed, and counts the bonus down.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace Engine {
class Button;
}

namespace TalwickSdk {

class AdBonusManager;
class TimerLabel;

class WatchAdButton : public Component {
public:
    std::string Placement;
    Ref<Button> WatchButton;
    Ref<TimerLabel> Timer;

    void Describe(Fields& fields) override;

    /// False when there is no video to show.
    virtual bool WatchAd();
    virtual void WatchAdAction() { WatchAd(); }

protected:
    void OnEnable() override;

    virtual void Initialize();
    virtual void RefreshButton();
    virtual void AdCompleted() { GiveBonus(); }
    virtual void AdClosed() { StopListeningToVideo(); }
    virtual void GiveBonus();

private:
    void StopListeningToVideo();

    Ref<AdBonusManager> bonus_;
    Subscription unstacked_;
    Subscription videoClosed_;
    Subscription videoCompleted_;
};

}  // namespace TalwickSdk
