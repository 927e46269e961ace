/*
 * Lays out the rich text within Box at each draw and gives the painter a rectangle centred on the
 * object.
 */
#include "engine/render/world_text.h"

#include "engine/core/fields.h"

namespace Engine {

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    Content.Describe(fields);
    fields("Box", Box);
}

void WorldText::Draw(Painter& painter) const {
    painter.DrawText(Content.Layout(Box), ArtToWorld(), {-Box / 2.0F, Box / 2.0F}, GetPaint());
}

}  // namespace Engine
