// The two panels that send the player to the store page named by the title data's "android_url".
#pragma once

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class ForceUpdateDialog : public Component {
public:
    void Describe(Fields& fields) override;

    void GoToStore();
};

/// Whoever keeps the player's answer to the rate-us panel.
class IRateStatusKeeper {
public:
    virtual ~IRateStatusKeeper() = default;
    /// One of the RateUsConstants.
    virtual void SetRateStatus(int status) = 0;
};

/// Shown on the main panels manager.
class RateUsDialog : public Component {
public:
    void Describe(Fields& fields) override;

    /// The rate-us manager calls this just before the panel shows.
    virtual void InitializeRateUs(IRateStatusKeeper* rateUsManager);
    virtual void RateAction();
    virtual void RemindLaterAction();
    virtual void IgnoreAction();

private:
    void Answer(int status);

    Ref<IRateStatusKeeper> rateUsManager_;
};

}  // namespace TalwickSdk
