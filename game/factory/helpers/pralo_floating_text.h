// A text that drifts off and fades, like the price over the scanner, and then goes back to its pool.
#pragma once

#include <string>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Text;
}

namespace TalwickSdk {
class ObjectPool;
}

class PraloFloatingText : public Component {
public:
    Ref<Engine::Text> Text;
    float StartingSize = 1;
    float EndSize = 1;
    Curve ScaleCurve;
    Color StartingColor;
    Color EndColor;

    // Each showing draws its start, travel, seconds and degrees from these ranges.
    float MinYStartingPosition = 0;
    float MaxYStartingPosition = 0;
    Vec2 MinValue;
    Vec2 MaxValue;
    float MinTimeToMove = 0;
    float MaxTimeToMove = 0;
    float MinRotation = 0;
    float MaxRotation = 0;
    Ease EaseX = Ease::Linear;
    Ease EaseY = Ease::Linear;

    void Describe(Fields& fields) override;

    /// Without a pool it is only deactivated in the end. It sets out from `from`, in its parent's units, plus
    /// the starting height drawn.
    void InitializeFloatingText(const std::string& text, ObjectPool* pool, float z, Vec2 from = {});
    void Pool();

private:
    Ref<ObjectPool> pool_;
};
