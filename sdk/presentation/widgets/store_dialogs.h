// The two panels that send the player to the store page named by the title data's "android_url".
#pragma once

#include <string>

#include "engine/core/event.h"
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
    /// With the store page's address, when the rate action found no program to open it. The dialog has
    /// closed by then, and the player's answer stands.
    static inline Event<std::string> OnStorePageNotOpened;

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
