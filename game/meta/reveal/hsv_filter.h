// Recolours the image on its object until it is cleared, which gives the image its own material back.
#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

struct HsvValue {
    /// Degrees to turn the hue by, and two factors.
    float Hue = 0;
    float Saturation = 1;
    float Value = 1;

    void Describe(Fields& fields);
};

class HsvFilter : public Component {
public:
    void Apply(const HsvValue& value);
    void Clear();

private:
    /// Set while the filter is applied.
    std::optional<Asset<Material>> ownMaterial_;
};
