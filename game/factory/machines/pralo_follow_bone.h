// On every product's object: carries it on a bone of a slot while it goes in or out.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class SkeletonAnimation;
}

class PraloFollowBone : public Component {
public:
    float YOffset = 0;

    void Describe(Fields& fields) override;
    /// A mirrored skeleton mirrors the way, but not the product.
    void SetBone(SkeletonAnimation* parent, std::string bone);
    void ClearBone() { parent_ = nullptr; }

protected:
    void OnLateUpdate() override;

private:
    Ref<SkeletonAnimation> parent_;
    std::string bone_;
};
