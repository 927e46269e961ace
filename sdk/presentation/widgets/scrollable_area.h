// A horizontal pager. The handler slides its own rectangle, along a curve, until the left edge of one of its
// child areas is where the first one's was. Areas count from 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/scene.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class ScrollableArea : public Component {
public:
    /// The preferred width of the object's layout element; 0 without one.
    float Width() const;
    void SetWidth(float width);
};

class ScrollableAreaHandler : public Component {
public:
    enum class ScrollState { systemDisable, idle, scrolling };

    int StartingIndexPosition = 0;
    /// From 0 to 1. The scroll ends when it gives exactly 1, or at its last key.
    Curve PositionCurve;
    /// Curve time per second.
    float AnimationSpeed = 1;
    std::string NewAreaName;
    float NewAreaHorizontalSize = 0;
    Asset<Template> ScrollableAreaPrefab;

    /// Both give the index of the target area.
    Event<int> OnScrollStart;
    Event<int> OnScrollComplete;

    void Describe(Fields& fields) override;

    /// Ignored during another scroll.
    void ScrollToArea(int areaIndex);
    void SetState(ScrollState newState) { currentState_ = newState; }
    /// Appends an area made from ScrollableAreaPrefab, NewAreaName and NewAreaHorizontalSize.
    void AddPanel();
    /// After the areas were exchanged: finds them again, and jumps to one of them or else to the last.
    void Reload(int areaIndex);
    int AreaCount() const { return static_cast<int>(scrollableAreas_.size()); }

    ScrollState CurrentState() const { return currentState_; }
    int CurrentAreaIndex() const { return currentAreaIndex_; }

protected:
    void OnStart() override;

private:
    bool Initialize();
    void CollectAreas();
    /// From the first area; none for an index that is no area.
    std::optional<float> DistanceTo(int areaIndex) const;
    Routine Scroll(int areaIndex, float startDistance, float endDistance);
    void ShowFrom(float distance);

    std::vector<Ref<ScrollableArea>> scrollableAreas_;
    RoutineHandle scroll_;
    int currentAreaIndex_ = 0;
    ScrollState currentState_ = ScrollState::systemDisable;
};

}  // namespace TalwickSdk
