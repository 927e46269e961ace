// Where an object is. Every object has exactly one. Under a canvas, "world" means screen pixels.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Transform : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 LocalPosition() const;
    virtual void SetLocalPosition(Vec2 position);
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    /// Breaks ties in sorting: smaller is nearer. Depths add up along the tree, and are not scaled.
    float LocalDepth() const { return depth_; }
    void SetLocalDepth(float depth);

    Vec2 Position() const { return LocalToWorld().Origin; }
    /// Does nothing under a parent of scale 0.
    void SetPosition(Vec2 position);
    /// The products and sums along the tree.
    Vec2 WorldScale() const;
    float WorldRotation() const;
    float Depth() const;

    const Affine& LocalToWorld() const {
        if (stale_) Refresh();
        return world_;
    }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Apply(local); }
    /// The origin when a scale is 0.
    Vec2 ToLocal(Vec2 world) const;

    /// Null at the top of the scene.
    Transform* Parent() const;

protected:
    /// Marks what is cached here and below as out of date.
    void Invalidate();
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) Invalidate();
    }
    /// Called, with the parent up to date, whenever the cache is rebuilt.
    virtual Vec2 ResolvePosition() const { return position_; }

private:
    friend class GameObject;

    int UpdateOrder() const final { return NeverUpdated; }
    void Refresh() const;

    mutable Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float depth_ = 0;
    mutable Affine world_;
    mutable float worldDepth_ = 0;
    mutable bool stale_ = true;
};

/// A rectangle hung from its parent's. Anchors and pivot are fractions, from the bottom left.
class RectTransform final : public Transform {
public:
    void Describe(Fields& fields) override;

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// Of the pivot, from the same fraction of the way between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger than the space between the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);
    /// The lower left and upper right corners, each from its anchor.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(Vec2 size);
    /// Around the pivot.
    Rect LocalRect() const { return {-Size() * pivot_, Size() * (1.0F - pivot_)}; }
    Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

    void SetLocalPosition(Vec2 position) override;

private:
    Vec2 ResolvePosition() const override;
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;

    Vec2 anchorMin_{0.5F, 0.5F};
    Vec2 anchorMax_{0.5F, 0.5F};
    Vec2 pivot_{0.5F, 0.5F};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 size_;
};

}  // namespace Engine
