// The component on the root of every panel. It lives as long as the manager that showed it: hiding only
// deactivates it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class PanelGameObject : public Component {
public:
    /// 0 is no limit.
    float MaxWidth = 0;
    float MaxHeight = 0;
    /// Real seconds that the manager waits, and fades its overlay for.
    float InDuration = 0;
    float OutDuration = 0;

    Event<> OnPanelStartedShowing;
    Event<> OnPanelFullyShown;
    Event<> OnPanelStartedHiding;
    Event<> OnPanelFullyHidden;

    /// Offers the four raisers, and "Close" for the panel's own buttons.
    void Describe(Fields& fields) override;

    /// These two return how long the animation lasts.
    virtual float StartShowing();
    virtual float StartHiding();
    virtual void CompleteShowing() { PanelFullyShown(); }
    virtual void CompleteHiding() { PanelFullyHidden(); }

    void PanelStartedShowing() { OnPanelStartedShowing.Raise(); }
    void PanelFullyShown() { OnPanelFullyShown.Raise(); }
    void PanelStartedHiding() { OnPanelStartedHiding.Raise(); }
    void PanelFullyHidden() { OnPanelFullyHidden.Raise(); }

    /// Goes back on the manager above, if this is its top panel or is on its way to being it.
    void Close();
};

/// Plays states of the Animator on its object, if there is one. The states' own lengths are not read.
class PanelAnimatorGameObject : public PanelGameObject {
public:
    std::string InAnimationName = "Show";
    std::string OutAnimationName = "Hide";

    void Describe(Fields& fields) override;
    float StartShowing() override;
    float StartHiding() override;

private:
    void Play(const std::string& state) const;
};

}  // namespace TalwickSdk
