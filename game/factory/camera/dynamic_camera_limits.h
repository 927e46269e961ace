// Lets the floor's view reach the end of the belt as that grows. It lives with the game's scene.
#pragma once

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "game/prelude.h"

class DynamicCameraLimits : public Component {
public:
    /// How far above the belt's last cell the view may reach.
    float ExtraVerticalOffset = 0;
    /// Its third and fourth points are the edge at the belt's end.
    Ref<CameraConfiner> Confiner;

    void Describe(Fields& fields) override;
    void UpdateLimits(Vec2 endCellPosition);
    /// The view is on its way to where the new limits let it be.
    bool IsGliding() const { return glide_.IsPlaying(); }

protected:
    void OnEnable() override;

private:
    Tween glide_;
};
