// The reward that comes out of a box: an icon and a text, on an object with a BoneFollower. It is part of
// the reveal panel, and is filled in again for every reward.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace Engine

class LootboxGridItem : public Component {
public:
    Ref<Text> AmountLabel;
    Ref<Image> Icon;

    void Describe(Fields& fields) override;

    void InitializeLootboxItem(const std::string& iconName, const std::string& text,
                               Ref<SkeletonAnimation> animation, float labelOffset);
    const std::string& IconName() const { return iconName_; }

    void LockToBoneFollower(bool value);
    /// With a negative duration it is done at once, and `onComplete` is not called.
    void ScaleTo(float value, float duration, Ease ease, std::function<void()> onComplete = {});

    void SetFlyingResourceKey(std::string key) { flyingResourceKey_ = std::move(key); }
    /// Sends the reward flying to the top bar; false when nothing flies.
    bool ShowParticles() const;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

private:
    void SetShown(bool shown) const;

    std::optional<float> originalLabelPosition_;
    std::string flyingResourceKey_;
    Ref<SkeletonAnimation> animation_;
    std::string iconName_;
};
