/*
 * Passes each finger lifted this frame from screen to world coordinates, then to the collider
 * there, and calls OnClick on the clickable component beside that collider. SceneClickableElement
 * puts its object on the layer that this lookup searches and forwards the click to its bindings.
 */
#include "game/factory/camera/scene_raycaster.h"

#include "engine/core/fields.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "game/factory/camera/main_camera.h"

void SceneClickableElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("OnClickEvent", OnClickEvent);
}

void SceneClickableElement::OnCreate() {
    Owner().Layer = SceneRaycaster::SceneLayer;
}

void SceneClickableElement::OnClick() {
    OnClickEvent.Invoke();
}

void SceneRaycaster::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("UICheckEnabled", UICheckEnabled);
}

void SceneRaycaster::OnLateUpdate() {
    // Drops every touch of the frame, not just the one over the interface.
    if (UICheckEnabled && Input::IsPointerOverUi()) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.HasEnded()) EvaluateSceneTouch(touch.Position);
    }
}

void SceneRaycaster::EvaluateSceneTouch(Vec2 touchPosition) {
    // Needs a live MainCamera.
    const Vec2 point = MainCamera::Instance()->Camera->ScreenToWorld(touchPosition);
    const Collider* hit = Collider::Raycast(point, SceneLayer);
    auto* clickable = hit != nullptr ? hit->Owner().Get<ISceneClickableObject>() : nullptr;
    if (clickable != nullptr) clickable->OnClick();
}
