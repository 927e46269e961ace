// Rich text in the world. Its style and box are in art units.
#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/rich_text.h"

namespace Engine {

class WorldText final : public Drawable {
public:
    RichText Content;
    /// Centred on the object. A side of 0 sets no limit, and the text is aligned to the object's position.
    Vec2 Box;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    const std::string& GetText() const { return Content.Markup; }
    void SetText(std::string markup) { Content.Markup = std::move(markup); }
};

}  // namespace Engine
