/*
 * Turns drags, the wheel and pinches into pans and zooms of the current virtual camera, and
 * switches between the floor's view and the meta view. OnUpdate settles on at most one gesture a
 * frame. Drags and wheel pans both end in Pan, which applies the axis switches, the lock, the dead
 * zone and the view's limits. SetCameraMode decides which virtual camera they act on and which
 * gestures are open.
 */
#include "game/factory/camera/main_camera.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "game/meta/dialogs/panel_manager_instance.h"

namespace {

/// In world units: a finger that only trembles moves nothing.
constexpr float PanDeadZone = 0.05F;
constexpr float PanPerWheelNotch = 1;
constexpr float ZoomPerPinchPixel = -0.01F;
/// The floor's virtual camera lies between the two.
constexpr int MetaShownPriority = 20;
constexpr int MetaHiddenPriority = 0;

}  // namespace

void MainCamera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Camera", Camera);
    fields("MainVirtualCamera", MainVirtualCamera);
    fields("MetaVirtualCamera", MetaVirtualCamera);
    fields("FitZoomToScreenWidth", FitZoomToScreenWidth);
    fields("PinchToZoomEnabled", PinchToZoomEnabled);
    fields("MinZoom", MinZoom);
    fields("MaxZoom", MaxZoom);
    fields("VerticalPanEnabled", VerticalPanEnabled);
    fields("HorizontalPanEnabled", HorizontalPanEnabled);
}

void MainCamera::OnCreate() {
    Singleton::OnCreate();
    CurrentVirtualCamera = MainVirtualCamera;
}

void MainCamera::OnStart() {
    // A level that opens on the house may have asked for it already.
    if (CurrentVirtualCamera.Get() == MainVirtualCamera.Get()) SetCameraMode(Mode::MAIN);
}

void MainCamera::SetCameraMode(Mode mode) {
    SetZoomCamera(MaxZoom);
    const bool meta = mode == Mode::META;
    // Only this priority changes: 20 puts the meta view above the floor's camera, 0 below it.
    MetaVirtualCamera->Priority = meta ? MetaShownPriority : MetaHiddenPriority;
    CurrentVirtualCamera = meta ? MetaVirtualCamera : MainVirtualCamera;
    HorizontalPanEnabled = meta;
    PinchToZoomEnabled = meta;
}

void MainCamera::OnUpdate() {
    const bool isOverUi = Input::IsPointerOverUi();
    if (!isOverUi && Input::Touches().size() <= 1 && Input::IsPointerHeld()) return Drag();
    // Whatever interrupts a drag ends it, so the next one takes a new origin. With the old one the
    // view would jump by the distance between the two touches.
    drag_ = false;
    if (Input::Touches().empty()) return Scroll();
    if (isOverUi || !PinchToZoomEnabled) return;
    if (const float spread = Input::PinchDelta(); spread != 0) ZoomCamera(spread * ZoomPerPinchPixel);
}

void MainCamera::Scroll() const {
    // The wheel reaches past the cards and buttons that float over the world, but not into a scroll area
    // or past a dialog.
    if (Input::WheelDelta() == 0 || Input::WasWheelTaken()) return;
    if (const auto panels = PanelManagerInstance::Instance(); panels && panels->IsSomethingInFront()) return;
    // Without zoom the wheel pans up and down instead.
    if (!PinchToZoomEnabled) return Pan({0, Input::WheelDelta() * PanPerWheelNotch});
    ZoomCamera(Input::PinchDelta() * ZoomPerPinchPixel);
}

void MainCamera::Drag() {
    const Vec2 held = Camera->ScreenToWorld(Input::PointerPosition());
    // The origin is taken on the first frame only. It is the world point under the finger, and
    // each pan brings it back there: grabbed at height 3 and now held at 2, the view moves up by
    // 1.
    if (!std::exchange(drag_, true)) dragOrigin_ = held;
    OnTouch.Raise();
    Pan(dragOrigin_ - held);
}

void MainCamera::Pan(Vec2 delta) const {
    if (!HorizontalPanEnabled) delta.x = 0;
    if (!VerticalPanEnabled) delta.y = 0;
    // Tested after the closed axes are zeroed, so movement along those does not count. Small steps
    // of a drag are not lost, because its origin stays: 0.03 does nothing, but once it has grown
    // to 0.06 the view moves by all of it.
    if (lockCounter_ > 0 || glm::length(delta) <= PanDeadZone) return;

    Transform& view = CurrentVirtualCamera->GetTransform();
    // Starts from the real camera, through which the drag's points were measured, not from the
    // virtual one.
    view.SetPosition(Camera->GetTransform().Position() + delta);
    // Left beyond its limits, the view would jump when they next grow.
    view.SetPosition(CurrentVirtualCamera->ViewCenter());
    OnPan.Raise(view.Position());
}

void MainCamera::ZoomCamera(float increment) const {
    const float aspect = FitZoomToScreenWidth ? Screen::Size().x / Screen::Size().y : 1;
    // On a screen half as wide as it is high the aspect is 0.5, which doubles both limits: a
    // MaxZoom of 5 allows a size of 10.
    CurrentVirtualCamera->Size =
        std::clamp(GetZoomCurrentValue() + increment, MinZoom / aspect, MaxZoom / aspect);
}

void MainCamera::SetZoomCamera(float newValue, float speed, float startDelay, Ease ease) const {
    // Kept for the tween, which stays with this camera even if the mode changes while it runs.
    VirtualCamera* view = CurrentVirtualCamera;
    if (speed <= 0) {
        view->Size = std::clamp(newValue, MinZoom, MaxZoom);
        return;
    }
    Tween::To(
        view, [view] { return view->Size; }, [view](float size) { view->Size = size; }, newValue, speed)
        .Delay(startDelay)
        .Eased(ease);
}

void MainCamera::CenterOnPosition(Vec2 position, float moveDuration, float startDelay, Ease ease) const {
    // Without a duration the view jumps at once, and the delay and easing play no part.
    if (moveDuration <= 0) return CurrentVirtualCamera->GetTransform().SetPosition(position);
    Tween::Move(CurrentVirtualCamera, position, moveDuration).Delay(startDelay).Eased(ease);
}
