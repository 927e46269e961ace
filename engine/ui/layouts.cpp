/*
 * Computes the slots of rows, columns and grids, and the room that these ask of their own parent.
 * Measuring and placing share their arithmetic, TotalExtent in the linear layout and CellsAlong
 * with Span in the grid, so a change there affects both. A grid without fixed counts takes its
 * columns from its current width, so its height is only right once the width is settled.
 */
#include "engine/ui/layouts.h"

#include "engine/core/fields.h"

namespace Engine {
namespace {

int DivideRoundingUp(int count, int groups) {
    // Seven items in groups of 3 give 9 / 3 = 3. The groups must be above zero.
    return (count + groups - 1) / groups;
}

float OwnLength(const RectTransform& item, Axis axis) {
    // A parent is arranged before its child's fitter runs, so the fitter is asked for the size it
    // will set. The present size serves if it has none to give.
    const auto* fitter = item.Owner().Get<ContentSizeFitter>();
    return (fitter != nullptr ? fitter->FittedSize(axis) : std::nullopt).value_or(item.Size()[axis]);
}

}  // namespace

void LinearLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("Spacing", Spacing);
    fields("ControlWidth", ControlWidth);
    fields("ControlHeight", ControlHeight);
    fields("ExpandWidth", ExpandWidth);
    fields("ExpandHeight", ExpandHeight);
}

Extent LinearLayout::Measure(Axis axis) const {
    const Extent total = TotalExtent(CollectItems(), axis);
    // The flexible part is a weight and not a length, so it gets no padding.
    return {total.Min + PaddingAlong(axis), total.Preferred + PaddingAlong(axis), total.Flexible};
}

std::vector<Layout::Slot> LinearLayout::Slots(const Items& items, Axis axis) const {
    return axis == direction_ ? SlotsAlong(items) : SlotsAcross(items, axis);
}

/// Everyone gets the least size, then the same fraction of the way to the preferred one, then a share of
/// what is left.
std::vector<Layout::Slot> LinearLayout::SlotsAlong(const Items& items) const {
    const Axis axis = direction_;
    const Extent total = TotalExtent(items, axis);
    // With a room of 250, a least total of 200 and a preferred total of 300, growth is 0.5 and
    // each item gets half of its own way.
    const float growth = Clamp01((Room(axis) - total.Min) / (total.Preferred - total.Min));
    const float surplus = std::max(Room(axis) - total.Preferred, 0.0F);
    const float share = total.Flexible > 0 ? surplus / total.Flexible : 0;

    std::vector<Slot> slots;
    // Flexible items use up the surplus, so the row starts at the padding. Otherwise the surplus
    // lies around it: 200 of content in a room of 300, centred, starts 50 in. Without any surplus,
    // a row that is too long runs out at its end only.
    float start = AlignedStart(axis, total.Flexible > 0 ? Room(axis) : Room(axis) - surplus);
    for (const RectTransform* item : items) {
        const Extent extent = ItemExtent(*item, axis);
        const float cell = Lerp(extent.Min, extent.Preferred, growth) + extent.Flexible * share;
        // A child whose size is not controlled keeps its length and is aligned in its cell: 60 in
        // a cell of 100, centred, starts 20 in.
        const float size = Controls(axis) ? cell : extent.Preferred;
        slots.push_back({start + (cell - size) * AlignmentAlong(axis), size, Controls(axis)});
        start += cell + Spacing;
    }
    return slots;
}

std::vector<Layout::Slot> LinearLayout::SlotsAcross(const Items& items, Axis axis) const {
    std::vector<Slot> slots;
    for (const RectTransform* item : items) {
        const Extent extent = ItemExtent(*item, axis);
        const bool stretches = Controls(axis) && extent.Flexible > 0;
        // The least size beats the room, so an item with a least size of 120 keeps it in a room of
        // 100 and sticks out.
        const float size =
            std::max(extent.Min, stretches ? Room(axis) : std::min(Room(axis), extent.Preferred));
        slots.push_back({AlignedStart(axis, size), size, Controls(axis)});
    }
    return slots;
}

Extent LinearLayout::ItemExtent(const RectTransform& item, Axis axis) const {
    Extent extent;
    if (Controls(axis)) {
        extent = MeasureLayout(item.Owner(), axis);
    } else {
        const float length = OwnLength(item, axis);
        extent = {length, length, 0};
    }
    // Expanding gives a weight of at least 1; an item that already has 2 keeps it.
    if (axis == AxisX ? ExpandWidth : ExpandHeight) extent.Flexible = std::max(extent.Flexible, 1.0F);
    return extent;
}

Extent LinearLayout::TotalExtent(const Items& items, Axis axis) const {
    const bool along = axis == direction_;
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    // Three items with a spacing of 10 have gaps of 20. The size is unsigned, so without the check
    // for an empty list, subtracting 1 would wrap to a huge number.
    const float gaps = along && !items.empty() ? Spacing * static_cast<float>(items.size() - 1) : 0;

    Extent total{gaps, gaps, 0};
    for (const RectTransform* item : items) {
        const Extent extent = ItemExtent(*item, axis);
        total = {join(total.Min, extent.Min), join(total.Preferred, extent.Preferred),
                 join(total.Flexible, extent.Flexible)};
    }
    return total;
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("CellSize", CellSize);
    fields("Spacing", Spacing);
    fields("Columns", Columns);
    fields("Rows", Rows);
}

Extent GridLayout::Measure(Axis axis) const {
    const int cells = CellsAlong(axis, static_cast<int>(CollectItems().size()));
    const float length = Span(axis, cells) + PaddingAlong(axis);
    // With neither count fixed, a narrower grid just wraps into more rows, so one cell is its
    // least width.
    const bool canNarrow = axis == AxisX && Columns <= 0 && Rows <= 0;
    return {.Min = canNarrow ? Span(axis, 1) + PaddingAlong(axis) : length, .Preferred = length};
}

std::vector<Layout::Slot> GridLayout::Slots(const Items& items, Axis axis) const {
    const auto count = static_cast<int>(items.size());
    const int columns = ColumnCount(count);
    const float start = AlignedStart(axis, Span(axis, CellsAlong(axis, count)));

    std::vector<Slot> slots;
    for (int i = 0; i < count; ++i) {
        // With 3 columns, index 5 lands in column 2 of row 1.
        const int cell = axis == AxisX ? i % columns : i / columns;
        slots.push_back(
            {start + static_cast<float>(cell) * (CellSize + Spacing)[axis], CellSize[axis], true});
    }
    return slots;
}

int GridLayout::ColumnCount(int items) const {
    if (Columns > 0) return Columns;
    if (Rows > 0) return std::max(DivideRoundingUp(items, Rows), 1);
    constexpr float Tolerance = 0.01F;
    // The room gets one extra spacing because n cells have only n - 1 gaps: 320 with cells of 100
    // and a spacing of 10 gives 330.01 / 110, so 3. The tolerance keeps a rounding error from
    // costing a column that fits exactly, and the least of 1 keeps Slots from dividing by zero.
    return std::max(Truncate((Room(AxisX) + Spacing.x + Tolerance) / (CellSize.x + Spacing.x)), 1);
}

int GridLayout::CellsAlong(Axis axis, int items) const {
    // Columns left empty do not count, so two items in a grid of five are aligned as two cells.
    // Without items this is 0, which is why the next line returns before it divides.
    const int columns = std::min(ColumnCount(items), items);
    return axis == AxisX || items == 0 ? columns : DivideRoundingUp(items, columns);
}

float GridLayout::Span(Axis axis, int cells) const {
    // The last cell has no gap after it: three cells of 100 with a spacing of 10 span 330 - 10 =
    // 320. No cells span 0, not a negative spacing.
    return cells > 0 ? static_cast<float>(cells) * (CellSize + Spacing)[axis] - Spacing[axis] : 0;
}

}  // namespace Engine
