/*
 * Fades or switches a full-size black image in and out. Setup must come first, since it creates
 * image_ and picks the mode; OverlayIn and OverlayOut then branch on that mode, and the animated
 * branches share fade_ through FadeTo.
 */
#include "sdk/presentation/panels/overlay.h"

namespace TalwickSdk {

void Overlay::Setup(float alpha, bool withAnimation) {
    alpha_ = alpha;
    withAnimation_ = withAnimation;
    image_ = &Owner().Add<Image>();
    image_->RaycastTarget = true;
    // Alpha starts at 0, so the first fade begins from transparent.
    image_->SetColor({0, 0, 0, 0});
    // On a parent 1000 units wide this spans -100 to 1100, a tenth more on either side.
    GetRect()->SetAnchors(Vec2(-0.1F), Vec2(1.1F));
    GetRect()->SetOffsets({}, {});
    Owner().SetActive(false);
}

void Overlay::OverlayIn(float animTime, bool independentTimeScale) {
    if (withAnimation_) {
        OverlayInWithAnimation(animTime, independentTimeScale);
    } else {
        OverlayInWithoutAnimation(animTime);
    }
}

void Overlay::OverlayOut(float animTime, bool independentTimeScale) {
    if (withAnimation_) {
        OverlayOutWithAnimation(animTime, independentTimeScale);
    } else {
        OverlayOutWithoutAnimation(animTime);
    }
}

void Overlay::OverlayInWithAnimation(float animTime, bool independentTimeScale) {
    FadeTo(alpha_, animTime, independentTimeScale);
    Owner().SetActive(true);
}

void Overlay::OverlayInWithoutAnimation(float /*animTime*/) {
    image_->SetAlpha(alpha_);
    Owner().SetActive(true);
}

void Overlay::OverlayOutWithAnimation(float animTime, bool independentTimeScale) {
    // Deactivation waits for the end of the fade, so the image still takes touches until then.
    FadeTo(0, animTime, independentTimeScale).OnComplete(this, [this] { Owner().SetActive(false); });
}

/// The colour stays as it was.
void Overlay::OverlayOutWithoutAnimation(float /*animTime*/) {
    Owner().SetActive(false);
}

Tween& Overlay::FadeTo(float alpha, float animTime, bool independentTimeScale) {
    fade_.Kill();
    fade_ = Tween::Fade(image_, alpha, animTime).Unscaled(independentTimeScale);
    return fade_;
}

}  // namespace TalwickSdk
