/*
 * Turns the placement in a scene file into the values of a RectTransform. Describe reads the
 * optional fields, with anchors given as a name or as numbers, and ApplyTo fills in what was left
 * out and hands over anchors, pivot, size delta and anchored position. Each axis is settled by
 * itself: it has a fixed size where its two anchors meet and follows the parent where they differ.
 */
#include "engine/scene/rect_layout.h"

#include <map>

#include "engine/core/fields.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

const RectLayout::Anchors& NamedAnchors(const std::string& name) {
    static const std::map<std::string, RectLayout::Anchors> Named{
        {"Center", {{0.5, 0.5}, {0.5, 0.5}}}, {"Top", {{0.5, 1}, {0.5, 1}}},
        {"Bottom", {{0.5, 0}, {0.5, 0}}},     {"Left", {{0, 0.5}, {0, 0.5}}},
        {"Right", {{1, 0.5}, {1, 0.5}}},      {"TopLeft", {{0, 1}, {0, 1}}},
        {"TopRight", {{1, 1}, {1, 1}}},       {"BottomLeft", {{0, 0}, {0, 0}}},
        {"BottomRight", {{1, 0}, {1, 0}}},    {"Fill", {{0, 0}, {1, 1}}},
        {"TopEdge", {{0, 1}, {1, 1}}},        {"BottomEdge", {{0, 0}, {1, 0}}},
        {"LeftEdge", {{0, 0}, {0, 1}}},       {"RightEdge", {{1, 0}, {1, 1}}},
        {"Row", {{0, 0.5}, {1, 0.5}}},        {"Column", {{0.5, 0}, {0.5, 1}}},
    };
    const auto found = Named.find(name);
    if (found == Named.end()) throw JsonError("there is no anchor called \"" + name + "\"");
    return found->second;
}

}  // namespace

template <>
struct Convert<RectLayout::Anchors> {
    static void Read(RectLayout::Anchors& value, const Json& json, JsonReader& reader) {
        if (json.IsString()) {
            value = NamedAnchors(json.AsString());
            return;
        }
        std::vector<float> n;
        reader.Read(n, json);
        if (n.size() != 2 && n.size() != 4) throw JsonError("expected a name, or 2 or 4 numbers");
        // Two numbers serve as both corners, so [0.5, 1] is a point; with four, the last two are
        // Max.
        value = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
    }

    static Json Write(const RectLayout::Anchors& value, JsonWriter& /*writer*/) {
        return Json::MakeArray({value.Min.x, value.Min.y, value.Max.x, value.Max.y});
    }
};

void RectLayout::Describe(Fields& fields) {
    fields("Anchor", Anchor);
    fields("Pivot", Pivot);
    fields("Position", Position);
    fields("Size", Size);
    fields("Margin", Margin);
}

void RectLayout::ApplyTo(RectTransform& rect) const {
    // Without an anchor, a given Size means a centred box and no Size means filling the parent.
    // The pivot then defaults to the middle of the anchors.
    const Anchors anchors = Anchor.value_or(NamedAnchors(Size ? "Center" : "Fill"));
    const Vec2 pivot = Pivot.value_or((anchors.Min + anchors.Max) / 2.0F);
    const Vec2 before(Margin.Left, Margin.Bottom);
    const Vec2 after(Margin.Right, Margin.Top);

    Vec2 sizeDelta = Size.value_or(Vec2(100));
    Vec2 position = Position;
    for (const int axis : {0, 1}) {
        // Where the anchors meet, Size or its default of 100 stands and the margins are ignored.
        if (anchors.Min[axis] == anchors.Max[axis]) continue;
        // On a stretched axis the margins replace Size. Margins 10 and 20 with pivot 0.5 give a
        // delta of -30 and a position of 10 - 15 = -5; a parent 100 wide then holds a box from 10
        // to 80.
        sizeDelta[axis] = -before[axis] - after[axis];
        position[axis] += before[axis] + sizeDelta[axis] * pivot[axis];
    }
    rect.SetAnchors(anchors.Min, anchors.Max);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

}  // namespace Engine
