/*
 * Pages by summing the widths of the areas before the target and shifting the handler's rectangle
 * left by that sum. OnStart collects the areas and either goes idle or disables scrolling.
 * ScrollToArea then checks its input and starts the Scroll task, which moves the rectangle frame
 * by frame and records the new index at the end. All of this relies on scrollableAreas_, so areas
 * that are added or exchanged have to be collected again.
 */
#include "sdk/presentation/widgets/scrollable_area.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/ui/layout.h"
#include "sdk/foundation/helpers/log_helper.h"

namespace TalwickSdk {

float ScrollableArea::Width() const {
    const auto* element = Owner().Get<LayoutElement>();
    // A negative preferred width counts as 0, so it can't pull later areas to the left.
    return element != nullptr ? std::max(0.0F, element->PreferredWidth) : 0;
}

void ScrollableArea::SetWidth(float width) {
    if (auto* element = Owner().Get<LayoutElement>()) element->PreferredWidth = width;
}

void ScrollableAreaHandler::Describe(Fields& fields) {
    fields("StartingIndexPosition", StartingIndexPosition);
    fields("PositionCurve", PositionCurve);
    fields("AnimationSpeed", AnimationSpeed);
    fields("NewAreaName", NewAreaName);
    fields("NewAreaHorizontalSize", NewAreaHorizontalSize);
    fields("ScrollableAreaPrefab", ScrollableAreaPrefab);
    fields.Operation("ScrollToArea", this, &ScrollableAreaHandler::ScrollToArea);
    fields.Operation("AddPanel", this, &ScrollableAreaHandler::AddPanel);
}

void ScrollableAreaHandler::OnStart() {
    // After a failure ScrollToArea only logs a warning, until a Reload succeeds.
    SetState(Initialize() ? ScrollState::idle : ScrollState::systemDisable);
}

bool ScrollableAreaHandler::Initialize() {
    if (GetRect() == nullptr) {
        LogHelper::LogWarning("Unable to initialize Scrollable area. Null RectTransform component");
        return false;
    }
    CollectAreas();
    if (scrollableAreas_.empty()) {
        LogHelper::LogWarning("Unable to initialize Scrollable area. Null ScrollableArea component");
        return false;
    }
    // Without keys the curve has no shape or length for Scroll to follow.
    if (PositionCurve.Keys.empty()) {
        LogHelper::LogWarning("Unable to initialize Scrollable area. Empty position animation curve keys");
        return false;
    }
    const auto distance = DistanceTo(StartingIndexPosition);
    if (!distance) {
        LogHelper::LogWarning("Fail trying to get distance to area");
        return false;
    }
    ShowFrom(*distance);
    currentAreaIndex_ = StartingIndexPosition;
    return true;
}

void ScrollableAreaHandler::Reload(int areaIndex) {
    // The old task would go on moving the rectangle with distances of the previous areas. A scroll
    // stopped here raises no OnScrollComplete.
    scroll_.Stop();
    CollectAreas();
    // With 3 areas, index 5 becomes 2 and index -1 becomes 0. Without areas the result is 0 too,
    // and Initialize then reports the failure.
    StartingIndexPosition = std::max(0, std::min(areaIndex, AreaCount() - 1));
    OnStart();
}

void ScrollableAreaHandler::CollectAreas() {
    scrollableAreas_.clear();
    for (const GameObject* child : Owner().Children()) {
        auto* area = child->Get<ScrollableArea>();
        // Inactive children are left out, so an index counts the active areas in child order, not
        // the children.
        if (area != nullptr && child->ActiveSelf()) scrollableAreas_.emplace_back(area);
    }
}

std::optional<float> ScrollableAreaHandler::DistanceTo(int areaIndex) const {
    if (areaIndex < 0 || areaIndex >= std::ssize(scrollableAreas_)) return std::nullopt;
    float distance = 0;
    for (int index = 0; index < areaIndex; ++index) {
        // Areas of width 300, 200 and 400 put index 2 at 500. An area that has been destroyed
        // since adds nothing. Only widths count, so the areas have to lie edge to edge.
        if (const auto& area = scrollableAreas_[index]) distance += area->Width();
    }
    return distance;
}

void ScrollableAreaHandler::ScrollToArea(int areaIndex) {
    if (currentState_ == ScrollState::systemDisable) {
        return LogHelper::LogWarning("Unable to scroll to area. Scrollable Area Handler with error");
    }
    // One task at a time: a second would move the same rectangle towards another target.
    if (currentState_ == ScrollState::scrolling || areaIndex == currentAreaIndex_) return;
    if (areaIndex < 0) return LogHelper::LogWarning("Unable to show area. Invalid area index");

    const auto start = DistanceTo(currentAreaIndex_);
    if (!start) {
        return LogHelper::LogWarning(
            "Unable to run scroll behaviour. Fail trying to get starting position value");
    }
    const auto end = DistanceTo(areaIndex);
    if (!end) {
        return LogHelper::LogWarning(
            "Unable to run scroll behaviour. Fail trying to get ending position value");
    }
    // A task, so that hiding the pager halfway does not leave it scrolling for good.
    scroll_ = StartTask(Scroll(areaIndex, *start, *end));
}

Routine ScrollableAreaHandler::Scroll(int areaIndex, float startDistance, float endDistance) {
    SetState(ScrollState::scrolling);
    OnScrollStart.Raise(areaIndex);
    const double startTime = Time::Now();
    // A speed of 0 or less skips the animation and jumps straight to the target.
    while (AnimationSpeed > 0) {
        // At speed 2, a curve that lasts 1 is through after half a second.
        const float time = static_cast<float>(Time::Now() - startTime) * AnimationSpeed;
        const float progress = PositionCurve.Evaluate(time);
        if (progress == 1 || time >= PositionCurve.Duration()) break;
        // Progress blends the two distances, which also works backwards: from 500 to 300, a
        // progress of 0.5 shows 400.
        ShowFrom(startDistance + progress * (endDistance - startDistance));
        co_await NextFrame();
    }
    // The loop ends without drawing its last step, and this places the rectangle exactly.
    ShowFrom(endDistance);
    currentAreaIndex_ = areaIndex;
    // Index and state are settled before the event, so a listener can start the next scroll from
    // it.
    SetState(ScrollState::idle);
    OnScrollComplete.Raise(areaIndex);
}

void ScrollableAreaHandler::ShowFrom(float distance) {
    // Moving the content left brings later areas into view, hence the minus; the height stays.
    GetRect()->SetAnchoredPosition({-distance, GetRect()->AnchoredPosition().y});
}

void ScrollableAreaHandler::AddPanel() {
    if (NewAreaName.empty()) {
        return LogHelper::LogWarning("Unable to create a new panel. Null or empty new panel name");
    }
    if (!ScrollableAreaPrefab) {
        return LogHelper::LogWarning("Unable to create a new panel. Null prefab reference in inspector");
    }
    GameObject* panel = Instantiate(ScrollableAreaPrefab, &Owner());
    if (panel == nullptr) return;
    panel->Name = "ScrollableArea - " + NewAreaName;
    if (auto* area = panel->Get<ScrollableArea>()) area->SetWidth(NewAreaHorizontalSize);
    // Makes the new area a valid target without moving the pager.
    CollectAreas();
}

}  // namespace TalwickSdk
