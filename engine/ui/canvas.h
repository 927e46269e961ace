// The root of a piece of interface. It covers the screen, so below it a world position is a screen point in
// pixels, and it draws and hit-tests its subtree in sibling order. Disabling it hides all of that and leaves
// the objects active. A canvas inside another is only such a switch.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

/// What the objects above have done to the way an object is shown.
struct CanvasState {
    float Alpha = 1;
    /// In screen pixels.
    Rect Clip;
    bool TakesHits = true;
    /// Moves the picture on the screen, and not what can be hit.
    Affine Distortion;
};

/// A component that changes how its object and all below it are shown.
class ICanvasModifier {
public:
    virtual ~ICanvasModifier() = default;
    virtual void Modify(CanvasState& state) const = 0;
};

/// A component through which its object's rectangle can stop a touch.
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    virtual bool IsRaycastTarget() const = 0;
    /// How far beyond the rectangle it reaches, in local units.
    virtual float Reach() const { return 0; }
};

class Canvas final : public ScreenLayer {
public:
    int SortOrder = 0;
    /// Always fits whole: a screen of another shape makes the canvas wider or taller than this.
    Vec2 ReferenceResolution{1080, 1920};

    /// The outermost canvas on or above `object`, or null.
    static Canvas* Of(const GameObject& object);
    /// The object whose raycast target is topmost at that point, or null.
    static GameObject* Raycast(Vec2 screenPoint);
    /// How an active object is shown; its alpha is 0 under a disabled canvas.
    static CanvasState StateOf(const GameObject& object);

    void Describe(Fields& fields) override;
    void DrawLayer(Painter& painter) const override;
    int LayerOrder() const override { return SortOrder; }

    /// Screen pixels to one unit.
    float ScaleFactor() const;
    /// In units.
    Vec2 Size() const;

private:
    void OnCreate() override { FitScreen(); }
    void OnEnable() override { FitScreen(); }
    void OnUpdate() override { FitScreen(); }
    int UpdateOrder() const override { return -1000; }
    void FitScreen();
    /// Once the frame's updates have moved to the new shape or safe area, every layout below is laid out
    /// afresh: those that wait to be asked would otherwise keep the old screen's places.
    void RelayOutAtEndOfFrame();

    /// The screen and its safe area when last fitted; empty before the first time.
    Rect fittedTo_;
    Rect fittedSafe_;
    RoutineHandle relayOut_;
};

}  // namespace Engine
