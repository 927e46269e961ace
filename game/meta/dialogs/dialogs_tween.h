// A panel that grows and fades in, and shrinks and fades out.
#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "sdk/presentation/panels/panel_game_object.h"

class DialogsTween : public PanelGameObject {
public:
    Event<> OnCompleteShowTween;
    Event<> OnCompleteHideTween;

    float StartShowing() override;
    float StartHiding() override;

private:
    /// Both replace the one that is running, and go on while the game's time stands still.
    void FadeTo(float alpha, float seconds, Ease ease);
    Tween& ScaleTo(float scale, float seconds, Ease ease);

    Tween fade_;
    Tween scaling_;
};
