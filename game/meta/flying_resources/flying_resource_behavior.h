// One flight: a burst where the reward was, and a swarm of icons that travels to the top bar. It is a
// pooled object that covers the handler's rectangle, and borrows its icons from the pool until they land.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine
namespace TalwickSdk {
class ObjectPool;
}

class FlyingResourceBehavior : public Component {
public:
    int ParticleAmount = 9;
    /// Carries the icons.
    Ref<RectTransform> FlyingParticlesRectTransform;
    Ref<RectTransform> ParticleSystemRectTransform;
    Ref<ParticleSystem> BurstParticleSystem;

    Ease TranslationEase = Ease::Linear;
    /// The seconds that the flight takes.
    float EaseDuration = 1;
    /// On the way the icons spread out and grow, and then come together again.
    Ease DispersionEase = Ease::Linear;
    float MinDispersionRange = 60;
    float MaxDispersionRange = 80;
    Ease ScaleEase = Ease::Linear;
    float ScaleMaxValue = 1;
    /// A share of the flight.
    float StartFadeAt = 0;
    float FadeFinalValue = 0;
    Ease FadeEase = Ease::Linear;

    void Describe(Fields& fields) override;

    void Initialize(const std::string& resourceKey, const RectTransform& origin, const RectTransform& target,
                    Ref<ObjectPool> objectPool);
    void RunSequence(std::function<void()> endCallback);

private:
    void ChooseBurstMaterial() const;
    void TakeIcons();
    void Animate(Image& icon) const;
    void CountIn() const;
    void Land();

    std::string resourceKey_;
    Ref<ObjectPool> pool_;
    std::vector<Ref<Image>> particlesImage_;
    Vec2 targetPosition_;
};
