/*
 * Finds which enabled collider lies under a world point. Colliders enter and leave a list of the
 * run through OnEnable and OnDisable, and Raycast searches that list. Contains takes the point
 * into local space and leaves the test to the shape.
 */
#include "engine/input/collider.h"

#include "engine/core/fields.h"
#include "engine/core/run_state.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

struct EnabledColliders {
    std::vector<Collider*> All;
};

std::pair<float, float> Distance(const Collider& collider) {
    return {collider.GetTransform().Depth(), collider.GetTransform().Position().y};
}

}  // namespace

Collider* Collider::Raycast(Vec2 worldPoint, std::string_view layer) {
    Collider* nearest = nullptr;
    for (Collider* collider : AllEnabled()) {
        if (!layer.empty() && collider->Owner().Layer != layer) continue;
        if (!collider->Contains(worldPoint)) continue;
        // Pairs compare by depth first and by y only on a tie: (1, 5) beats (2, 0), and (1, 3)
        // beats (1, 5). On a full tie the one earlier in the list stays.
        if (nearest == nullptr || Distance(*collider) < Distance(*nearest)) nearest = collider;
    }
    return nearest;
}

const std::vector<Collider*>& Collider::AllEnabled() {
    // This is the live list, so enabling or disabling a collider while walking it invalidates the
    // walk.
    return RunState<EnabledColliders>().All;
}

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Offset", Offset);
}

bool Collider::Contains(Vec2 worldPoint) const {
    const auto toLocal = GetTransform().LocalToWorld().Inverse();
    // A transform without an inverse contains no point.
    return toLocal && ShapeContains(toLocal->Apply(worldPoint) - Offset);
}

Rect Collider::WorldBounds() const {
    const Rect shape = ShapeBounds();
    return GetTransform().LocalToWorld().Bounds({shape.Min + Offset, shape.Max + Offset});
}

void Collider::OnEnable() {
    RunState<EnabledColliders>().All.push_back(this);
}

void Collider::OnDisable() {
    std::erase(RunState<EnabledColliders>().All, this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Size", Size);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", Radius);
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Points", Points);
}

/// A point is inside when a ray from it crosses an odd number of edges.
bool PolygonCollider::ShapeContains(Vec2 point) const {
    bool inside = false;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const Vec2 a = Points[i];
        // The remainder joins the last point to the first, closing the outline.
        const Vec2 b = Points[(i + 1) % Points.size()];
        // Skips edges that don't span the point's height, level ones included, so the division
        // below never has a zero divisor. Counting an end at exactly that height as below keeps a
        // shared corner from being crossed twice.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        // The ray runs towards larger x. For the edge (0, 0) to (4, 4) and the point (1, 2) the
        // crossing is at x = 2, so it counts.
        if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

Rect PolygonCollider::ShapeBounds() const {
    if (Points.empty()) return {};
    Rect bounds{Points.front(), Points.front()};
    for (const Vec2& point : Points) bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    return bounds;
}

}  // namespace Engine
