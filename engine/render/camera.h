// The orthographic view of the world, and the rig that moves it. A size is half the view's height in world
// units. Screen points are pixels from the bottom left.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Keeps the view of the virtual camera on its object inside a convex polygon.
class CameraConfiner final : public Component {
public:
    /// In the world. May be edited at any time; fewer than three confine nothing.
    std::vector<Vec2> Points;

    void Describe(Fields& fields) override;

    /// The nearest centre for a view of that half size. Where the view is too large, it is centred.
    Vec2 Confine(Vec2 center, Vec2 halfSize) const;
};

/// A place and a size that the camera can take. Of the enabled ones, the highest priority shows.
class VirtualCamera final : public Component {
public:
    float Size = 7.5F;
    int Priority = 0;
    /// Width over height. A narrower screen shows as much width as this one would, and so more height.
    float LeastAspect = 0;

    void Describe(Fields& fields) override;

    /// Size, grown for a screen narrower than LeastAspect.
    float ViewSize() const;
    /// The object's position, confined.
    Vec2 ViewCenter() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Follows the showing virtual camera, if there is one, early in the late update.
class Camera final : public Component {
public:
    /// At this size an art unit is as large as a unit of the interface.
    static constexpr float DefaultSize = 7.5F;
    static constexpr Color DefaultBackground{0.2F, 0.149F, 0.29F, 1};

    float Size = DefaultSize;
    Color Background = DefaultBackground;

    /// The one enabled last, or null.
    static Camera* Main();
    /// World to screen for the main camera, or for a default one at the origin if there is none.
    static Affine MainView();

    void Describe(Fields& fields) override;

    Vec2 WorldToScreen(Vec2 world) const { return View().Apply(world); }
    Vec2 ScreenToWorld(Vec2 screen) const;
    Rect VisibleArea() const;
    Affine View() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    int UpdateOrder() const override { return -100; }
};

}  // namespace Engine
