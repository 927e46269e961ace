/*
 * Flies a cluster of icons from one place of the interface to another, with a burst at the start
 * and the balance label counting up near the end. Initialize has to come before RunSequence: it
 * keeps the key and the pool, takes the icons and works out both ends of the flight. The icons
 * spread and shrink back inside a container that itself travels, so the two movements add up. When
 * the container arrives, Land returns the icons to the pool, and the caller's callback follows.
 */
#include "game/meta/flying_resources/flying_resource_behavior.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/pools/materials_manager.h"
#include "game/meta/flying_resources/flying_resource_handler.h"
#include "game/meta/top_hud/balance_labels.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/pool/object_pool.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace {

constexpr int IconVariants = 4;
constexpr float CountSeconds = 0.4F;
/// The share of the flight after which the label starts counting.
constexpr float CountFrom = 0.9F;

std::string RandomIconKey(const std::string& resourceKey) {
    // An event's currency has a single icon, named after the event. Others draw one of several
    // numbered icons, such as resource_particle_points_03.
    if (const auto event = Currencies::EventThatReplaces(resourceKey)) return "resource_particle_" + *event;
    return fmt::format("resource_particle_{}_0{}", resourceKey, Random::Int(1, IconVariants + 1));
}

Vec2 RandomDirection() {
    const Vec2 point = Random::InUnitDisc();
    const float length = glm::length(point);
    // Scales the point to length 1: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). A point
    // almost at the centre has no usable direction and would mean dividing by nearly zero, so it
    // gives the zero vector, and that icon does not spread.
    return length > 0.00001F ? point / length : Vec2();
}

}  // namespace

void FlyingResourceBehavior::Describe(Fields& fields) {
    fields("ParticleAmount", ParticleAmount);
    fields("FlyingParticlesRectTransform", FlyingParticlesRectTransform);
    fields("ParticleSystemRectTransform", ParticleSystemRectTransform);
    fields("BurstParticleSystem", BurstParticleSystem);
    fields("TranslationEase", TranslationEase);
    fields("EaseDuration", EaseDuration);
    fields("DispersionEase", DispersionEase);
    fields("MinDispersionRange", MinDispersionRange);
    fields("MaxDispersionRange", MaxDispersionRange);
    fields("ScaleEase", ScaleEase);
    fields("ScaleMaxValue", ScaleMaxValue);
    fields("StartFadeAt", StartFadeAt);
    fields("FadeFinalValue", FadeFinalValue);
    fields("FadeEase", FadeEase);
}

void FlyingResourceBehavior::Initialize(const std::string& resourceKey, const RectTransform& origin,
                                        const RectTransform& target, Ref<ObjectPool> objectPool) {
    resourceKey_ = resourceKey;
    pool_ = objectPool;
    ChooseBurstMaterial();
    TakeIcons();

    // The origin and the target may sit under different parents, so both are converted to this
    // object's space before they are used as local positions.
    const Vec2 originPosition = GetTransform().ToLocal(origin.Position());
    FlyingParticlesRectTransform->SetLocalPosition(originPosition);
    ParticleSystemRectTransform->SetLocalPosition(originPosition);
    // Stays off until RunSequence, so no burst shows before the flight.
    ParticleSystemRectTransform->Owner().SetActive(false);
    targetPosition_ = GetTransform().ToLocal(target.Position());
}

void FlyingResourceBehavior::ChooseBurstMaterial() const {
    if (!BurstParticleSystem) return;
    // An event that replaces the currency also lends its name to the burst. Without one, the key
    // "points" leads to pfx_currency_burst_points_mat.
    const std::string look = Currencies::EventThatReplaces(resourceKey_).value_or(resourceKey_);
    auto material = MaterialsManager::Instance()->GetMaterialByName("pfx_currency_burst_" + look + "_mat");
    if (!material) {
        LogHelper::LogWarning("Invalid resource key (" + resourceKey_ + ") to run the burst particles");
    }
    BurstParticleSystem->SetMaterial(std::move(material));
}

void FlyingResourceBehavior::TakeIcons() {
    // Without icons the flight still runs, and its callback is still called.
    if (resourceKey_.empty()) {
        return LogHelper::LogWarning("Unable to cache particles. Null or empty resourceKey name");
    }
    for (int i = 0; i < ParticleAmount; ++i) {
        // The icons become children of the container and so travel with it.
        const Ref object(
            pool_->GetObjectForType("FlyingResourceSubParticle", &FlyingParticlesRectTransform->Owner()));
        const Ref icon(object->Get<Image>());
        SpriteManager::ShowMapped(icon, RandomIconKey(resourceKey_));
        icon->SetNativeSize();
        // A pooled icon still has the alpha at which its last flight faded out.
        icon->SetAlpha(1);
        icon->GetRect()->SetAnchoredPosition({});
        particlesImage_.push_back(icon);
    }
}

void FlyingResourceBehavior::RunSequence(std::function<void()> endCallback) {
    ParticleSystemRectTransform->Owner().SetActive(true);
    if (BurstParticleSystem) BurstParticleSystem->Play();

    FlyingParticlesRectTransform->Owner().SetActive(true);
    for (const auto& icon : particlesImage_) Animate(*icon);
    CountIn();
    Tween::LocalMove(FlyingParticlesRectTransform, targetPosition_, EaseDuration)
        .Eased(TranslationEase)
        .OnComplete(this, [this, endCallback = std::move(endCallback)] {
            // The icons are back in the pool before the callback runs, so it may start another
            // flight.
            Land();
            if (endCallback) endCallback();
        });
}

void FlyingResourceBehavior::Animate(Image& icon) const {
    icon.Owner().SetActive(true);
    const Vec2 direction = RandomDirection();
    const Vec2 farthest = direction * Random::Float(MinDispersionRange, MaxDispersionRange);
    // Each of the two loops takes half the flight: in a flight of 1 second an icon moves out for
    // 0.5 and returns for 0.5, so the cluster has closed up again on arrival.
    Tween::AnchoredMove(icon, farthest, EaseDuration / 2).Eased(DispersionEase).Loops(2, LoopType::Yoyo);
    Tween::Scale(icon, ScaleMaxValue, EaseDuration / 2).Eased(ScaleEase).Loops(2, LoopType::Yoyo);
    // The delay and the fade together fill the flight: with StartFadeAt at 0.75 and a flight of 2
    // seconds, it waits 1.5 and fades for 0.5.
    Tween::Fade(icon, FadeFinalValue, EaseDuration * (1 - StartFadeAt))
        .Eased(FadeEase)
        .Delay(EaseDuration * StartFadeAt);
}

void FlyingResourceBehavior::CountIn() const {
    const auto& labels = FlyingResourceHandler::Instance()->CachedAnimatedLabels();
    const auto found = labels.find(resourceKey_);
    // A resource without a label on display flies all the same; only the counting is left out.
    if (found == labels.end() || !found->second) return;
    // In a flight of 2 seconds the count starts at 1.8 and runs until 2.2, a little past the
    // landing.
    found->second->UpdateLabelAnimated(CountSeconds, EaseDuration * CountFrom);
}

void FlyingResourceBehavior::Land() {
    AudioManager::Play("coin");
    // The member is emptied as the loop takes the list, so no icon can be returned twice and the
    // next Initialize starts with none.
    for (const auto& icon : std::exchange(particlesImage_, {})) {
        // The next flight takes the icon at the scale it has now.
        Tween::CompleteAll(&icon->Owner());
        pool_->PoolObject(&icon->Owner());
    }
    FlyingParticlesRectTransform->Owner().SetActive(false);
}
