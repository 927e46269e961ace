// A window on a larger child. It clips to its own rectangle, follows a finger or the wheel, coasts, and
// springs back from beyond the ends, all in real time. A drag that begins on a button inside is its own.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

class ScrollArea final : public RectMask, public IDragHandler, public IRaycastTarget {
public:
    /// A child of this object. Where it is the smaller, it rests at the top or the left.
    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;

    void Describe(Fields& fields) override;

    /// How far the view is from the content's top left, rightwards and downwards.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    /// These clamp, and stop any coasting.
    void SetOffset(Vec2 offset);
    void ScrollToStart() { SetOffset({}); }
    /// Brings a descendant as near to the middle as the ends allow.
    void ScrollTo(const RectTransform& item);

    bool CatchesPress() override;
    bool OnBeginDrag(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnEndDrag(const Touch& touch) override;
    void OnWheel(float notches) override;
    bool IsRaycastTarget() const override { return true; }

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    /// After the layouts, which size the content.
    int UpdateOrder() const override { return 110; }

    void MoveTo(Vec2 offset);
    Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(), MaxOffset()); }
    Vec2 FreeAxes() const { return {Horizontal ? 1 : 0, Vertical ? 1 : 0}; }

    Vec2 velocity_;
    Vec2 grabbedOffset_;
    Vec2 grabbedPoint_;
    bool dragging_ = false;
};

}  // namespace Engine
