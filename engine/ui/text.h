// Rich text in the interface. It wraps in its rectangle and shrinks to fit it.
#pragma once

#include <string>

#include "engine/render/rich_text.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Text final : public Graphic {
public:
    RichText Content;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Extent Measure(Axis axis) const override;

    const std::string& GetText() const { return Content.Markup; }
    void SetText(std::string markup) { Content.Markup = std::move(markup); }
};

}  // namespace Engine
