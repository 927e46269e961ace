// Rows, columns and grids.
#pragma once

#include "engine/ui/layout.h"

namespace Engine {

class LinearLayout : public Layout {
public:
    float Spacing = 0;
    /// Whether the children are given the size they want, or keep the one they have.
    bool ControlWidth = false;
    bool ControlHeight = false;
    /// Whether every child takes a share of the room left over.
    bool ExpandWidth = false;
    bool ExpandHeight = false;

    void Describe(Fields& fields) override;
    Extent Measure(Axis axis) const override;

protected:
    explicit LinearLayout(Axis direction) : direction_(direction) {}

private:
    std::vector<Slot> Slots(const Items& items, Axis axis) const override;
    std::vector<Slot> SlotsAlong(const Items& items) const;
    std::vector<Slot> SlotsAcross(const Items& items, Axis axis) const;
    Extent ItemExtent(const RectTransform& item, Axis axis) const;
    Extent TotalExtent(const Items& items, Axis axis) const;
    bool Controls(Axis axis) const { return axis == AxisX ? ControlWidth : ControlHeight; }

    Axis direction_;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) {}
};

/// Equal cells, row by row from the top left.
class GridLayout : public Layout {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    /// Set one to fix it. With neither, there are as many columns as fit.
    int Columns = 0;
    int Rows = 0;

    void Describe(Fields& fields) override;
    Extent Measure(Axis axis) const override;

private:
    std::vector<Slot> Slots(const Items& items, Axis axis) const override;
    int ColumnCount(int items) const;
    int CellsAlong(Axis axis, int items) const;
    float Span(Axis axis, int cells) const;
};

}  // namespace Engine
