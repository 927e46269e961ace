/*
 * Fits panels to the device's safe area and stretches bars out into the margins around it. A
 * SafeArea reads the area, stores it for the run and, when it differs from the one last applied,
 * sets its anchors and raises the static event. Each enabled border then reads the stored area and
 * recomputes its own size and position.
 */
#include "sdk/presentation/layout/safe_area.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace TalwickSdk {
namespace {

struct LastRead {
    Rect Area;
};

}  // namespace

Rect SafeArea::CurrentSA() {
    return RunState<LastRead>().Area;
}

void SafeArea::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ConformX", ConformX);
    fields("ConformY", ConformY);
}

void SafeArea::OnCreate() {
    Panel = GetRect();
    if (!Panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", Owner().Name);
        Owner().Destroy();
    }
    Refresh();
}

void SafeArea::ApplySafeArea(Rect r) {
    // The area is remembered as read, before an axis is widened below; otherwise Refresh would see
    // a difference every frame.
    LastSafeArea = r;
    const Vec2 screen = Screen::Size();
    if (!ConformX) r = {{0, r.Min.y}, {screen.x, r.Max.y}};
    if (!ConformY) r = {{r.Min.x, 0}, {r.Max.x, screen.y}};
    // Anchors are fractions of the screen: 100 to 1900 on a height of 2000 becomes 0.05 to 0.95.
    Panel->SetAnchors(r.Min / screen, r.Max / screen);
    OnUpdate.Raise();
}

Rect SafeArea::GetSafeArea() {
    return RunState<LastRead>().Area = Screen::SafeArea();
}

void SafeArea::Refresh() {
    const Rect area = GetSafeArea();
    if (Panel && area != LastSafeArea) ApplySafeArea(area);
}

void SafeAreaBorder::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Right", Right);
    fields("Left", Left);
    fields("Up", Up);
    fields("Down", Down);
    fields("SafeAreaContent", SafeAreaContent);
}

void SafeAreaBorder::OnCreate() {
    panel_ = GetRect();
    // Refresh always starts from these originals, so repeated calls do not add up.
    originalSizeDelta_ = panel_->SizeDelta();
    originalAnchoredPosition_ = panel_->AnchoredPosition();
    if (!SafeAreaContent) return;
    originalContentSizeDelta_ = SafeAreaContent->SizeDelta();
    originalContentAnchoredPosition_ = SafeAreaContent->AnchoredPosition();
}

void SafeAreaBorder::OnEnable() {
    WhileEnabled(SafeArea::OnUpdate, &SafeAreaBorder::Refresh);
}

void SafeAreaBorder::Refresh() {
    const Rect safe = SafeArea::CurrentSA();
    // An empty area means that there is nothing to follow yet.
    if (safe.IsEmpty()) return;
    const Canvas* canvas = Canvas::Of(Owner());
    const float pixelsPerUnit = canvas != nullptr ? canvas->ScaleFactor() : 1;

    // Margins in canvas units, left and bottom here, right and top below; a side that is switched
    // off counts as 0.
    const Vec2 low = safe.Min * Vec2(Left, Down) / pixelsPerUnit;
    const Vec2 high = (Screen::Size() - safe.Max) * Vec2(Right, Up) / pixelsPerUnit;
    const Vec2 halfIfBoth = Vec2(Left && Right, Up && Down) / 2.0F;

    // With both sides on, margins of 50 left and 20 right widen the bar by 70 and move it by -15;
    // the content gets -70 and +15. With only the left side on, the bar widens by 50 and moves by
    // the full -50.
    panel_->SetSizeDelta(originalSizeDelta_ + low + high);
    panel_->SetAnchoredPosition(originalAnchoredPosition_ + (high - low) * (1.0F - halfIfBoth));
    if (!SafeAreaContent) return;
    SafeAreaContent->SetSizeDelta(originalContentSizeDelta_ - low - high);
    SafeAreaContent->SetAnchoredPosition(originalContentAnchoredPosition_ + (low - high) * halfIfBoth);
}

}  // namespace TalwickSdk
