/*
 * Turns drags, wheel notches and calls into an offset of the content, and moves the content's
 * anchored position to match. The offset is not stored but read back from where the content
 * stands, so each step starts from its real place. While a finger drags, OnDrag sets the position
 * and measures a velocity; afterwards OnLateUpdate lets that velocity run down and draws the
 * content back within its ends.
 */
#include "engine/ui/scroll_area.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"

namespace Engine {
namespace {

/// Rates of exponential approach, per second.
constexpr float Friction = 2.5F;
constexpr float SpringBack = 14;
constexpr float Braking = 30;
constexpr float VelocitySmoothing = 25;

/// In units a second.
constexpr float RestSpeed = 10;
constexpr float CatchSpeed = 300;

constexpr float MostOverscroll = 260;
constexpr float UnitsPerNotch = 140;

/// From a move of the content to a change of offset, and back.
constexpr Vec2 ContentToOffset{-1, 1};

// The share of the remaining way to cover this frame, which keeps the motion much the same at
// different frame rates. At rate 14 and 1/60 s it is about 0.21.
float Approach(float rate) {
    return 1 - std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

void ScrollArea::Describe(Fields& fields) {
    RectMask::Describe(fields);
    fields("Content", Content);
    fields("Horizontal", Horizontal);
    fields("Vertical", Vertical);
    fields.Operation("ScrollToStart", this, &ScrollArea::ScrollToStart);
}

Vec2 ScrollArea::Offset() const {
    const Rect view = GetRect()->LocalRect();
    const Rect content = Content->LocalRect();
    const Vec2 topLeft = Content->LocalPosition() + Vec2(content.Min.x, content.Max.y);
    return (topLeft - Vec2(view.Min.x, view.Max.y)) * ContentToOffset * FreeAxes();
}

Vec2 ScrollArea::MaxOffset() const {
    return glm::max(Content->Size() - GetRect()->Size(), 0.0F) * FreeAxes();
}

void ScrollArea::SetOffset(Vec2 offset) {
    velocity_ = {};
    MoveTo(Clamped(offset));
}

// Sums local positions up to this object, so scales and rotations on the way are ignored. An item
// 200 below the middle raises the offset by 200, before the clamp.
void ScrollArea::ScrollTo(const RectTransform& item) {
    Vec2 middle = item.LocalRect().Center();
    // Not through world positions, which say nothing while a dialog is still at scale 0.
    for (const Transform* at = &item; at != nullptr && at != &GetTransform(); at = at->Parent()) {
        middle += at->LocalPosition();
    }
    SetOffset(Offset() - (middle - GetRect()->LocalRect().Center()) * ContentToOffset);
}

bool ScrollArea::CatchesPress() {
    return glm::length(std::exchange(velocity_, {})) > CatchSpeed;
}

bool ScrollArea::OnBeginDrag(const Touch& touch) {
    const Vec2 travel = glm::abs(touch.Position - touch.StartPosition);
    if (dragging_ || !Content || !(travel.x > travel.y ? Horizontal : Vertical)) return false;
    dragging_ = true;
    grabbedOffset_ = Offset();
    // The point before the latest move, so that this move is not lost from the drag.
    grabbedPoint_ = GetTransform().ToLocal(touch.Position - touch.Delta);
    return true;
}

void ScrollArea::OnDrag(const Touch& touch) {
    if (!dragging_) return;
    const Vec2 pulled = (GetTransform().ToLocal(touch.Position) - grabbedPoint_) * ContentToOffset;
    const Vec2 wanted = grabbedOffset_ + pulled * FreeAxes();
    const Vec2 excess = wanted - Clamped(wanted);
    // Beyond an end the content follows ever more slowly: a pull of 520 too far shows as 130, and
    // none reaches 260.
    const Vec2 offset = Clamped(wanted) + excess * MostOverscroll / (glm::abs(excess) + 2 * MostOverscroll);

    if (Time::UnscaledDelta() > 0) {
        // Offset() still gives the old place here, so this must come before MoveTo.
        velocity_ = Lerp(velocity_, (offset - Offset()) / Time::UnscaledDelta(), Approach(VelocitySmoothing));
    }
    MoveTo(offset);
}

void ScrollArea::OnEndDrag(const Touch& /*touch*/) {
    dragging_ = false;
}

void ScrollArea::OnWheel(float notches) {
    if (Content) SetOffset(Offset() - notches * UnitsPerNotch * (Vertical ? Vec2(0, 1) : Vec2(1, 0)));
}

void ScrollArea::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollArea::OnLateUpdate() {
    if (dragging_ || !Content) return;
    const Vec2 coasted = Offset() + velocity_ * Time::UnscaledDelta();
    const Vec2 excess = coasted - Clamped(coasted);
    const float beyond = glm::length(excess);

    velocity_ *= 1 - Approach(beyond > 0 ? Braking : Friction);
    if (glm::length(velocity_) < RestSpeed) velocity_ = {};
    // Less than 1 beyond the end goes straight back, which ends the spring.
    MoveTo(coasted - excess * (beyond < 1 ? 1 : Approach(SpringBack)));
}

void ScrollArea::MoveTo(Vec2 offset) {
    const Vec2 shift = (offset - Offset()) * ContentToOffset;
    if (shift != Vec2()) Content->SetAnchoredPosition(Content->AnchoredPosition() + shift);
}

}  // namespace Engine
