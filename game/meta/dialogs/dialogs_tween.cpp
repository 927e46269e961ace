/*
 * Runs a fade and a scale side by side on each opening and closing; the end of the scale, not of
 * the fade, raises the matching event.
 */
#include "game/meta/dialogs/dialogs_tween.h"

#include "engine/ui/canvas_group.h"

float DialogsTween::StartShowing() {
    GetTransform().SetLocalScale(0);
    FadeTo(1, InDuration, Ease::InQuad);
    ScaleTo(1, InDuration, Ease::OutBack).OnComplete(this, [this] { OnCompleteShowTween.Raise(); });
    return PanelGameObject::StartShowing();
}

float DialogsTween::StartHiding() {
    FadeTo(0, OutDuration, Ease::OutCubic);
    ScaleTo(0, OutDuration, Ease::InBack).OnComplete(this, [this] { OnCompleteHideTween.Raise(); });
    return PanelGameObject::StartHiding();
}

void DialogsTween::FadeTo(float alpha, float seconds, Ease ease) {
    // A panel hidden while it is still fading in would otherwise have two tweens pulling its alpha
    // in opposite directions.
    fade_.Kill();
    fade_ = Tween::Fade(Owner().Get<CanvasGroup>(), alpha, seconds).Eased(ease).Unscaled();
}

Tween& DialogsTween::ScaleTo(float scale, float seconds, Ease ease) {
    scaling_.Kill();
    scaling_ = Tween::Scale(this, scale, seconds).Eased(ease).Unscaled();
    return scaling_;
}
