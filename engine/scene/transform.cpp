/*
 * Keeps local placement and works out world placement only when it is asked for. Invalidate marks
 * a transform and its subtree stale, and Refresh later rebuilds matrix, depth and position from
 * the parent down. A RectTransform joins in through ResolvePosition, which derives its size and
 * local position from the parent's rectangle, so these two are results and its anchors, pivot,
 * anchored position and size delta are the source.
 */
#include "engine/scene/transform.h"

#include "engine/core/fields.h"

namespace Engine {

void Transform::Describe(Fields& fields) {
    fields("Position", position_);
    fields("Scale", scale_);
    fields("Rotation", rotation_);
    fields("Depth", depth_);
    // Reading writes the fields directly, past the setters, so the cached values have to be
    // dropped here.
    if (fields.IsReading()) Invalidate();
}

Vec2 Transform::LocalPosition() const {
    // A plain transform stores its position, but that of a rect is derived and may be out of date.
    if (stale_ && GetRect() != nullptr) Refresh();
    return position_;
}

void Transform::SetLocalPosition(Vec2 position) {
    Change(position_, position);
}

void Transform::SetLocalScale(Vec2 scale) {
    Change(scale_, scale);
}

void Transform::SetLocalRotation(float degrees) {
    Change(rotation_, degrees);
}

void Transform::SetLocalDepth(float depth) {
    Change(depth_, depth);
}

void Transform::SetPosition(Vec2 position) {
    const auto fromWorld = Parent() != nullptr ? Parent()->LocalToWorld().Inverse() : Affine();
    // A parent scaled to zero has no inverse; the position then stays as it was.
    if (fromWorld) SetLocalPosition(fromWorld->Apply(position));
}

Vec2 Transform::WorldScale() const {
    return Parent() != nullptr ? Parent()->WorldScale() * scale_ : scale_;
}

float Transform::WorldRotation() const {
    return Parent() != nullptr ? Parent()->WorldRotation() + rotation_ : rotation_;
}

float Transform::Depth() const {
    if (stale_) Refresh();
    return worldDepth_;
}

Vec2 Transform::ToLocal(Vec2 world) const {
    const auto fromWorld = LocalToWorld().Inverse();
    return fromWorld ? fromWorld->Apply(world) : Vec2();
}

Transform* Transform::Parent() const {
    const GameObject* parent = Owner().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Whatever is below a stale transform is stale already.
    if (std::exchange(stale_, true)) return;
    for (const auto& child : Owner().children_) child->transform_->Invalidate();
}

void Transform::Refresh() const {
    const Transform* parent = Parent();
    // LocalToWorld comes first because it brings the parent up to date, which the later read of
    // its worldDepth_ relies on. It also keeps the rule that nothing fresh lies below a stale
    // transform.
    const Affine base = parent != nullptr ? parent->LocalToWorld() : Affine();
    position_ = ResolvePosition();
    world_ = base * Affine::From(position_, rotation_, scale_);
    worldDepth_ = depth_ + (parent != nullptr ? parent->worldDepth_ : 0);
    stale_ = false;
}

void RectTransform::Describe(Fields& fields) {
    Transform::Describe(fields);
    fields("AnchorMin", anchorMin_);
    fields("AnchorMax", anchorMax_);
    fields("Pivot", pivot_);
    fields("AnchoredPosition", anchoredPosition_);
    fields("SizeDelta", sizeDelta_);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void RectTransform::SetPivot(Vec2 pivot) {
    Change(pivot_, pivot);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Change(anchoredPosition_, position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    Change(sizeDelta_, delta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Uses the size delta just set, so the order matters. Offsets 10 and -20 with pivot 0.5 give a
    // delta of -30 and a position of -5.
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Vec2 RectTransform::Size() const {
    // Called for its effect: size_ is written only while the transform refreshes.
    LocalToWorld();
    return size_;
}

void RectTransform::SetSize(Vec2 size) {
    // Takes off what the anchors already contribute: in a parent 200 wide with anchors 0 and 1, a
    // size of 150 needs a delta of -50.
    SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

void RectTransform::SetLocalPosition(Vec2 position) {
    // The reverse of ResolvePosition, so the anchored position is what gets stored.
    SetAnchoredPosition(position - AnchorPoint(ParentRect()));
}

Vec2 RectTransform::ResolvePosition() const {
    const Rect parent = ParentRect();
    size_ = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return AnchorPoint(parent) + anchoredPosition_;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent() != nullptr ? Parent()->GetRect() : nullptr;
    return parent != nullptr ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks the point between the anchors: 0.25 and 0.75 with pivot 0.5 give 0.5, or 100
    // in a parent that spans 0 to 200.
    return parent.Min + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

}  // namespace Engine
