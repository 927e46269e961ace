// Turns a finger lifted from the world into a click on the object under it. It lives with the game's scene,
// and sees the colliders of the layer "Scene".
#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/transform.h"
#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

/// Implemented by a component on the collider's own object.
class ISceneClickableObject {
public:
    virtual ~ISceneClickableObject() = default;
    virtual void OnClick() = 0;
};

/// Answers a click with the calls that the scene file gives it.
class SceneClickableElement : public Component, public ISceneClickableObject {
public:
    Bindings OnClickEvent;

    void Describe(Fields& fields) override;
    void OnClick() override;

protected:
    void OnCreate() override;
};

class SceneRaycaster : public Singleton<SceneRaycaster> {
public:
    static constexpr const char* SceneLayer = "Scene";

    /// Cleared, a tap reaches the world through the interface, as a tutorial's highlight needs.
    bool UICheckEnabled = true;

    void Describe(Fields& fields) override;
    /// In screen pixels.
    static void EvaluateSceneTouch(Vec2 touchPosition);

protected:
    void OnLateUpdate() override;
};
