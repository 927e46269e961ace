// How a component tells a layout what room it wants.
#pragma once

namespace Engine {

/// Indexes a Vec2.
enum Axis : int { AxisX, AxisY };

/// Along one axis. A negative value is no opinion.
struct Extent {
    float Min = -1;
    float Preferred = -1;
    /// Its share of the room left over.
    float Flexible = -1;
};

class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    /// Widths are settled before any height is asked for.
    virtual Extent Measure(Axis axis) const = 0;
};

}  // namespace Engine
