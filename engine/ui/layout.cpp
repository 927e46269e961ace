/*
 * Walks a hierarchy from the top down, once for widths and then once for heights, so that a height
 * may depend on a settled width. At each object the fitter sizes the rectangle, then the layout
 * turns its items into slots and applies them, and then the children follow. The sizes needed for
 * this come from below through MeasureLayout, which a nested layout answers by measuring its own
 * items. RebuildLayout forces the walk through everything, while KeepUp starts it from the
 * outermost self-maintaining layout and touches only what has changed.
 */
#include "engine/ui/layout.h"

#include "engine/core/fields.h"

namespace Engine {
namespace {

template <class T>
T* EnabledOn(const GameObject& object) {
    T* component = object.Get<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

// Takes null, so a caller can pass a parent without checking that there is one.
Layout* SelfMaintainingOn(const GameObject* object) {
    Layout* layout = object != nullptr ? EnabledOn<Layout>(*object) : nullptr;
    return layout != nullptr && layout->MaintainsItself() ? layout : nullptr;
}

void Resize(RectTransform& rect, Axis axis, float length) {
    Vec2 size = rect.Size();
    if (size[axis] == length) return;
    size[axis] = length;
    rect.SetSize(size);
}

/// A rebuild goes through the whole subtree; upkeep only as far as self-maintaining layouts lead.
void LayOut(GameObject& object, Axis axis, bool rebuild) {
    RectTransform* rect = object.GetRect();
    if (rect == nullptr) return;
    // The fitter goes first because Arrange divides up the size that it sets.
    if (const auto* fitter = EnabledOn<ContentSizeFitter>(object)) {
        if (const auto size = fitter->FittedSize(axis)) Resize(*rect, axis, *size);
    }

    Layout* layout = rebuild ? EnabledOn<Layout>(object) : SelfMaintainingOn(&object);
    // Upkeep ends here at an object without a self-maintaining layout, though its fitter has been
    // served already. A rebuild goes on, since there may be layouts further down.
    if (layout == nullptr && !rebuild) return;
    if (layout != nullptr) layout->Arrange(axis, rebuild);
    for (int i = 0; i < object.ChildCount(); ++i) {
        // Looks at the child's own switch and not at the hierarchy's, so a tree under an inactive
        // root is still laid out.
        if (object.Child(i).ActiveSelf()) LayOut(object.Child(i), axis, rebuild);
    }
}

void KeepUp(GameObject& object) {
    // The walk that covers the parent comes down to this object too. Without this check a nested
    // layout would be walked again for every layout above it.
    if (SelfMaintainingOn(object.Parent()) != nullptr) return;
    LayOut(object, AxisX, false);
    LayOut(object, AxisY, false);
}

/// Hangs the item from its parent's top left corner.
void Place(RectTransform& item, Axis axis, float start, float length) {
    const Vec2 topLeft{0, 1};
    if (item.AnchorMin() != topLeft || item.AnchorMax() != topLeft) {
        // A stretched item gets part of its size from its anchors. Once they meet in one point the
        // size delta is the whole size, so the size is read before and written back after.
        const Vec2 size = item.Size();
        item.SetAnchors(topLeft, topLeft);
        item.SetSizeDelta(size);
    }
    Vec2 position = item.AnchoredPosition();
    const float pivot = item.Pivot()[axis];
    // Starts count down from the top while y grows upwards, hence the signs. With start 10, length
    // 40 and a pivot of 0.5, x becomes 30 and y becomes -30.
    position[axis] = axis == AxisX ? start + length * pivot : -start - length * (1 - pivot);
    item.SetAnchoredPosition(position);
}

}  // namespace

void RebuildLayout(GameObject& root) {
    LayOut(root, AxisX, true);
    LayOut(root, AxisY, true);
}

Extent MeasureLayout(const GameObject& object, Axis axis) {
    // Starting from zero drops every negative "no opinion" in the max below. An image that prefers
    // 64 beside a text that prefers 100 gives 100.
    Extent extent{0, 0, 0};
    for (const auto& component : object.Components()) {
        const auto* source = dynamic_cast<const ILayoutSource*>(component.get());
        if (source == nullptr || !component->IsEnabled()) continue;
        const Extent wanted = source->Measure(axis);
        extent = {std::max(extent.Min, wanted.Min), std::max(extent.Preferred, wanted.Preferred),
                  std::max(extent.Flexible, wanted.Flexible)};
    }
    // Replaces the result instead of joining the max, so an element can also make an object
    // smaller: a preferred 50 turns that 100 into 50.
    if (const auto* element = EnabledOn<LayoutElement>(object)) {
        const Extent set = element->Measure(axis);
        if (set.Min >= 0) extent.Min = set.Min;
        if (set.Preferred >= 0) extent.Preferred = set.Preferred;
        if (set.Flexible >= 0) extent.Flexible = set.Flexible;
    }
    // SlotsAlong goes from the least size up to the preferred one, so the preferred must not be
    // the lower: 80 and 50 become 80 and 80.
    extent.Preferred = std::max(extent.Min, extent.Preferred);
    return extent;
}

void LayoutElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MinWidth", MinWidth);
    fields("MinHeight", MinHeight);
    fields("PreferredWidth", PreferredWidth);
    fields("PreferredHeight", PreferredHeight);
    fields("FlexibleWidth", FlexibleWidth);
    fields("FlexibleHeight", FlexibleHeight);
    fields("IgnoreLayout", IgnoreLayout);
}

Extent LayoutElement::Measure(Axis axis) const {
    return axis == AxisX ? Extent{MinWidth, PreferredWidth, FlexibleWidth}
                         : Extent{MinHeight, PreferredHeight, FlexibleHeight};
}

void ContentSizeFitter::Describe(Fields& fields) {
    LayoutDriver::Describe(fields);
    fields("Horizontal", Horizontal);
    fields("Vertical", Vertical);
}

std::optional<float> ContentSizeFitter::FittedSize(Axis axis) const {
    const Fit fit = axis == AxisX ? Horizontal : Vertical;
    // Tested here too because OwnLength asks a fitter without looking at whether it is enabled.
    if (fit == Fit::Unconstrained || !IsEnabled()) return std::nullopt;
    const Extent extent = MeasureLayout(Owner(), axis);
    return fit == Fit::Min ? extent.Min : extent.Preferred;
}

void ContentSizeFitter::Maintain() {
    // With a self-maintaining layout on the same object, that layout's own upkeep already includes
    // this fitter.
    if (SelfMaintainingOn(&Owner()) == nullptr) KeepUp(Owner());
}

void Layout::Describe(Fields& fields) {
    LayoutDriver::Describe(fields);
    fields("Padding", Padding);
    fields("ChildAlignment", ChildAlignment);
    fields.Operation("Rebuild", this, &Layout::Rebuild);
}

void Layout::Arrange(Axis axis, bool always) {
    const Items items = CollectItems();
    const std::vector<Slot> slots = Slots(items, axis);
    std::vector<Placed>& placed = placed_.at(axis);
    placed.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Placed now{items[i]->Id(), slots[i]};
        // Compares with the slot given last time and not with where the item is now, so a tween
        // that moves it is left alone. The id is part of it, so another child that takes over the
        // index is placed even if the slot is the same. The exchange stands first so that a forced
        // pass is remembered as well.
        if (std::exchange(placed[i], now) == now && !always) continue;
        Place(*items[i], axis, now.At.Start, now.At.Size);
        if (now.At.Resize) Resize(*items[i], axis, now.At.Size);
    }
}

Layout::Items Layout::CollectItems() const {
    Items items;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const GameObject& child = Owner().Child(i);
        if (!child.ActiveSelf() || child.GetRect() == nullptr) continue;
        const auto* element = EnabledOn<LayoutElement>(child);
        if (element == nullptr || !element->IgnoreLayout) items.push_back(child.GetRect());
    }
    return items;
}

float Layout::PaddingAlong(Axis axis) const {
    return axis == AxisX ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
}

float Layout::Room(Axis axis) const {
    return GetRect()->Size()[axis] - PaddingAlong(axis);
}

float Layout::AlignmentAlong(Axis axis) const {
    const auto index = static_cast<int>(ChildAlignment);
    // The alignments are listed in rows of three. Right has index 5, so column 2 gives 1 across
    // and row 1 gives 0.5 down.
    const int step = axis == AxisX ? index % 3 : index / 3;
    return static_cast<float>(step) / 2;
}

float Layout::AlignedStart(Axis axis, float length) const {
    // Content longer than the room sticks out according to its alignment: 140 in a room of 100,
    // centred, starts 20 before the padding's edge.
    return (axis == AxisX ? Padding.Left : Padding.Top) + (Room(axis) - length) * AlignmentAlong(axis);
}

void Layout::Maintain() {
    if (MaintainsItself()) KeepUp(Owner());
}

}  // namespace Engine
