// The picture and the amount of one configured reward: a currency or an item.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TalwickSdk {
class ITransaction;
}

class RewardTile : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> Label;
    /// The tick.
    Ref<GameObject> Earned;

    void Describe(Fields& fields) override;

    /// Null hides the tile.
    void Show(const ITransaction* reward, bool earned) const;
};
