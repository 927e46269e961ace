// Shapes in the world that a point can hit. There is no physics. A collider counts while it is enabled.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Collider : public Component {
public:
    /// The nearest (by depth, then the lowest on screen) that holds the point, among the objects of
    /// `layer`, or of any layer if that is empty. Null if none.
    static Collider* Raycast(Vec2 worldPoint, std::string_view layer = {});
    static const std::vector<Collider*>& AllEnabled();

    void Describe(Fields& fields) override;

    bool Contains(Vec2 worldPoint) const;
    Rect WorldBounds() const;

    Vec2 Offset;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Both are in the object's units, from Offset.
    virtual bool ShapeContains(Vec2 point) const = 0;
    virtual Rect ShapeBounds() const = 0;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size{1, 1};

private:
    bool ShapeContains(Vec2 point) const override { return ShapeBounds().Contains(point); }
    Rect ShapeBounds() const override { return {-Size / 2.0F, Size / 2.0F}; }
};

class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius = 0.5F;

private:
    bool ShapeContains(Vec2 point) const override { return glm::length(point) <= Radius; }
    Rect ShapeBounds() const override { return {Vec2(-Radius), Vec2(Radius)}; }
};

class PolygonCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    std::vector<Vec2> Points;

private:
    bool ShapeContains(Vec2 point) const override;
    Rect ShapeBounds() const override;
};

}  // namespace Engine
