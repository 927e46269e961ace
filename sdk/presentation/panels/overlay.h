// The one dimming image of a PanelsManager. It takes every touch meant for what is behind it.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class Overlay final : public Component {
public:
    /// Covers the parent, with a margin, and starts out inactive.
    void Setup(float alpha, bool withAnimation);

    /// A fade replaces the one that is running.
    void OverlayIn(float animTime, bool independentTimeScale);
    void OverlayOut(float animTime, bool independentTimeScale);

private:
    void OverlayInWithAnimation(float animTime, bool independentTimeScale);
    void OverlayInWithoutAnimation(float animTime);
    void OverlayOutWithAnimation(float animTime, bool independentTimeScale);
    void OverlayOutWithoutAnimation(float animTime);
    Tween& FadeTo(float alpha, float animTime, bool independentTimeScale);

    Ref<Image> image_;
    float alpha_ = 0;
    bool withAnimation_ = false;
    Tween fade_;
};

}  // namespace TalwickSdk
