// Components that size and place rectangles. Sizes are worked out from the leaves up and places from the
// root down, widths before heights. They keep themselves up to date late in every frame, and leave a child
// alone until its place changes, so it can be tweened meanwhile.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/ui/layout_source.h"

namespace Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Lays out the object and all below it now, whether it is active or not.
void RebuildLayout(GameObject& root);
/// What the object's components want, with nothing negative. A LayoutElement overrules the others.
Extent MeasureLayout(const GameObject& object, Axis axis);

/// A negative value leaves the matter to the object's other components.
class LayoutElement final : public Component {
public:
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;
    /// The parent's layout passes this object over.
    bool IgnoreLayout = false;

    void Describe(Fields& fields) override;
    Extent Measure(Axis axis) const;
};

/// What layouts and fitters share: the outermost of a nest brings the whole nest up to date.
class LayoutDriver : public Component {
protected:
    void OnEnable() override { Maintain(); }

private:
    void OnLateUpdate() override { Maintain(); }
    int UpdateOrder() const override { return 100; }
    virtual void Maintain() = 0;
};

enum class Fit { Unconstrained, Min, Preferred };

/// Sizes its own rectangle to its text, image or layout.
class ContentSizeFitter final : public LayoutDriver {
public:
    Fit Horizontal = Fit::Unconstrained;
    Fit Vertical = Fit::Unconstrained;

    void Describe(Fields& fields) override;
    std::optional<float> FittedSize(Axis axis) const;

private:
    void Maintain() override;
};

/// Places the active children of its object.
class Layout : public LayoutDriver, public ILayoutSource {
public:
    Margins Padding;
    Alignment ChildAlignment = Alignment::Center;

    void Describe(Fields& fields) override;

    void Rebuild() { RebuildLayout(Owner()); }
    /// If not, it only acts in a rebuild.
    virtual bool MaintainsItself() const { return true; }
    /// Unless `always`, a child whose place is what it was last time is not touched.
    void Arrange(Axis axis, bool always);

protected:
    /// From the left or the top of this rectangle. Without `Resize` the child has that size already.
    struct Slot {
        float Start = 0;
        float Size = 0;
        bool Resize = false;

        bool operator==(const Slot&) const = default;
    };
    using Items = std::vector<RectTransform*>;

    /// One for each item.
    virtual std::vector<Slot> Slots(const Items& items, Axis axis) const = 0;

    Items CollectItems() const;
    float PaddingAlong(Axis axis) const;
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentAlong(Axis axis) const;
    /// Where something of that length starts when it is aligned inside the padding.
    float AlignedStart(Axis axis, float length) const;

private:
    struct Placed {
        ObjectId Item;
        Slot At;

        bool operator==(const Placed&) const = default;
    };

    void Maintain() override;

    std::array<std::vector<Placed>, 2> placed_;
};

}  // namespace Engine
