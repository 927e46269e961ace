/*
 * Maps the world to the screen from a centre and a size, and moves the camera that holds them.
 * Cameras and virtual cameras list themselves in a shared Rig while enabled. In its late update a
 * camera copies size and place from the virtual camera of highest priority, whose centre may first
 * pass through a confiner. MainView and VisibleArea then work from what that left, with the
 * screen's size read afresh.
 */
#include "engine/render/camera.h"

#include "engine/core/fields.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// The enabled ones, in the order they were enabled.
struct Rig {
    // Plain pointers that own nothing: OnDisable has to take a component out before it is
    // destroyed.
    std::vector<Camera*> Cameras;
    std::vector<VirtualCamera*> VirtualCameras;
};

Vec2 HalfView(float size) {
    return {size * Screen::Size().x / Screen::Size().y, size};
}

Affine ViewOf(Vec2 center, float size) {
    constexpr float LeastSize = 0.01F;
    // Pixels per world unit. On a screen 960 high, size 7.5 gives 960 / 15 = 64. The floor on size
    // keeps a zero or negative one from dividing by zero or flipping the view.
    const float scale = Screen::Size().y / (2 * std::max(size, LeastSize));
    return {{scale, 0}, {0, scale}, Screen::Size() / 2.0F - center * scale};
}

using Polygon = std::vector<Vec2>;

Vec2 After(const Polygon& polygon, std::size_t index) {
    return polygon[(index + 1) % polygon.size()];
}

/// The part of a convex polygon whose points lie at least `least` along `direction`.
Polygon Cut(const Polygon& polygon, Vec2 direction, float least) {
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = After(polygon, index);
        const float fromInside = glm::dot(from, direction) - least;
        const float toInside = glm::dot(to, direction) - least;
        if (fromInside >= 0) kept.push_back(from);
        // The edge crosses the limit, so the two distances differ in sign and their difference is
        // never zero. With 3 and -1 the crossing lies 3 / 4 of the way along.
        if ((fromInside >= 0) != (toInside >= 0))
            kept.push_back(Lerp(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

Vec2 NearestOnEdge(const Polygon& polygon, Vec2 point) {
    Vec2 nearest = polygon[0];
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 edge = After(polygon, index) - polygon[index];
        // Corners coincide when the allowed box has shrunk to a line or a point; such an edge
        // would divide zero by zero below.
        if (edge == Vec2{}) continue;
        const Vec2 foot =
            polygon[index] + edge * Clamp01(glm::dot(point - polygon[index], edge) / glm::dot(edge, edge));
        if (glm::distance(foot, point) < glm::distance(nearest, point)) nearest = foot;
    }
    return nearest;
}

}  // namespace

void CameraConfiner::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Points", Points);
}

Vec2 CameraConfiner::Confine(Vec2 center, Vec2 halfSize) const {
    if (Points.size() < 3) return center;
    Rect bounds{Points[0], Points[0]};
    Vec2 middle;
    for (const Vec2& point : Points) {
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
        middle += point / static_cast<float>(Points.size());
    }

    // The centres that keep the view in the bounding box, less those that each slanted edge rules out.
    const Vec2 half = glm::min(halfSize, bounds.Size() / 2.0F);
    const Vec2 low = bounds.Min + half;
    const Vec2 high = glm::max(low, bounds.Max - half);
    const Vec2 boxed = glm::clamp(center, low, high);
    Polygon allowed{low, {high.x, low.y}, high, {low.x, high.y}};
    bool boxedIsAllowed = true;
    for (std::size_t index = 0; index < Points.size(); ++index) {
        const Vec2 edge = After(Points, index) - Points[index];
        // In a convex polygon a level or upright edge lies on the bounding box, which low and high
        // already respect. This also skips repeated points.
        if (edge.x == 0 || edge.y == 0) continue;
        Vec2 inward{-edge.y, edge.x};
        // The mean of the points lies inside, so it tells which normal points inward, whether the
        // points run clockwise or not.
        if (glm::dot(middle - Points[index], inward) < 0) inward = -inward;
        // The centre must stay far enough in for the view's worst corner to clear the edge. For an
        // edge from (0, 0) to (4, 4), inward (-4, 4) and half (1, 1), that adds 4 + 4 = 8, so y -
        // x must be at least 2.
        const float least = glm::dot(Points[index], inward) + glm::dot(half, glm::abs(inward));
        allowed = Cut(allowed, inward, least);
        boxedIsAllowed = boxedIsAllowed && glm::dot(boxed, inward) >= least;
    }
    if (boxedIsAllowed) return boxed;
    // Here the wanted centre itself lies outside the allowed area, so the nearest allowed point is
    // on its outline. An empty area means that the view fits nowhere.
    return allowed.empty() ? bounds.Center() : NearestOnEdge(allowed, center);
}

void VirtualCamera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Size", Size);
    fields("Priority", Priority);
    fields("LeastAspect", LeastAspect);
}

float VirtualCamera::ViewSize() const {
    // With LeastAspect 0.5625 on a 540 by 1200 screen the factor is 1.25, which keeps the width
    // that a 0.5625 screen would show. A LeastAspect of 0 leaves Size as it is.
    return Size * std::max(1.0F, LeastAspect * Screen::Size().y / Screen::Size().x);
}

Vec2 VirtualCamera::ViewCenter() const {
    const Vec2 position = GetTransform().Position();
    const auto* confiner = Owner().Get<CameraConfiner>();
    return confiner != nullptr && confiner->IsEnabled() ? confiner->Confine(position, HalfView(ViewSize()))
                                                        : position;
}

void VirtualCamera::OnEnable() {
    RunState<Rig>().VirtualCameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(RunState<Rig>().VirtualCameras, this);
}

Camera* Camera::Main() {
    const auto& cameras = RunState<Rig>().Cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::MainView() {
    const Camera* main = Main();
    return main != nullptr ? main->View() : ViewOf({}, DefaultSize);
}

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Size", Size);
    fields("Background", Background);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return View().Inverse().value_or(Affine{}).Apply(screen);
}

Rect Camera::VisibleArea() const {
    // View neither turns nor mirrors, so the bottom left and top right of the screen give the
    // least and greatest corners.
    return {ScreenToWorld({}), ScreenToWorld(Screen::Size())};
}

Affine Camera::View() const {
    return ViewOf(GetTransform().Position(), Size);
}

void Camera::OnEnable() {
    RunState<Rig>().Cameras.push_back(this);
}

void Camera::OnDisable() {
    // Keeps the order of the rest, so Main falls back to the camera enabled before this one.
    std::erase(RunState<Rig>().Cameras, this);
}

void Camera::OnLateUpdate() {
    const auto& candidates = RunState<Rig>().VirtualCameras;
    if (candidates.empty()) return;
    // Needs a list that is not empty. Among equal priorities the first is taken, which is the one
    // enabled earliest.
    const VirtualCamera* showing = std::ranges::max(candidates, {}, &VirtualCamera::Priority);
    // While any virtual camera is enabled, this overwrites a Size or position set on the camera by
    // hand.
    Size = showing->ViewSize();
    GetTransform().SetPosition(showing->ViewCenter());
}

}  // namespace Engine
