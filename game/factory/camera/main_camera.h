// The player's view of the world: dragging pans it, pinching zooms it, and it shows either the floor or the
// house. It lives with the game's scene. A zoom is half the view's height in world units.
#pragma once

#include "engine/animation/ease.h"
#include "engine/render/camera.h"
#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

class MainCamera : public Singleton<MainCamera> {
public:
    enum class Mode { MAIN, META };

    /// In every frame in which one finger is held on the world, also while the camera is locked.
    static inline Event<> OnTouch;
    /// With the new position of the current virtual camera.
    static inline Event<Vec2> OnPan;

    Ref<Engine::Camera> Camera;
    Ref<VirtualCamera> MainVirtualCamera;
    Ref<VirtualCamera> MetaVirtualCamera;
    /// The one that panning and zooming act on.
    Ref<VirtualCamera> CurrentVirtualCamera;
    /// ZoomCamera then takes the two limits as half widths.
    bool FitZoomToScreenWidth = false;
    bool PinchToZoomEnabled = true;
    float MinZoom = 0;
    float MaxZoom = 15;
    bool VerticalPanEnabled = true;
    bool HorizontalPanEnabled = true;

    void Describe(Fields& fields) override;

    /// The view that is left goes back to MaxZoom. The floor only pans up and down, and does not zoom.
    void SetCameraMode(Mode mode);

    void ZoomCamera(float increment) const;
    /// Over `speed` seconds and past the limits if need be; with no time, at once and within them.
    void SetZoomCamera(float newValue, float speed = 0, float startDelay = 0, Ease ease = Ease::Linear) const;
    float GetZoomCurrentValue() const { return CurrentVirtualCamera->Size; }
    void CenterOnPosition(Vec2 position, float moveDuration = 0, float startDelay = 0,
                          Ease ease = Ease::Linear) const;

    /// The player cannot pan until every lock has had its unlock.
    void RequestLock() { ++lockCounter_; }
    void RequestUnlock() { lockCounter_ = std::max(lockCounter_ - 1, 0); }
    bool IsLocked() const { return lockCounter_ > 0; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Drag();
    /// The mouse wheel: the floor pans, the house zooms.
    void Scroll() const;
    void Pan(Vec2 delta) const;

    int lockCounter_ = 0;
    /// The point of the world that the finger holds.
    Vec2 dragOrigin_;
    bool drag_ = false;
};
