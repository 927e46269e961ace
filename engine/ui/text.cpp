#include "engine/ui/text.h"

#include "engine/core/fields.h"

namespace Engine {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    Content.Describe(fields);
    fields.Operation("SetText", this, &Text::SetText);
}

void Text::Draw(Painter& painter) const {
    const RectTransform* rect = GetRect();
    if (rect == nullptr || Content.Markup.empty()) return;
    painter.DrawText(Content.Layout(rect->Size()), rect->LocalToWorld(), rect->LocalRect(), GetPaint());
}

/// Rounded up, so that a rectangle of this size does not wrap or shrink the text after all.
Extent Text::Measure(Axis axis) const {
    const float width = axis == AxisY && GetRect() != nullptr ? GetRect()->Size().x : 0;
    return {.Preferred = std::ceil(Content.PreferredSize(width)[axis] + 0.01F)};
}

}  // namespace Engine
