/*
 * Dresses the store for a world and sends each sold package flying into it. DoEnterStoreAnimation
 * takes the package from the product's scene object and starts the flight; from then on the
 * package moves, fades and goes back to the gameplay pool without the product. A change in the
 * belt's length cuts a flight short.
 */
#include "game/factory/belt/fumbo_store.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_renderer.h"
#include "game/factory/pools/pools.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace {
/// A package's flight takes as long as this much of the fast belt.
constexpr float FlightLength = 1.5F;
}  // namespace

void FumboStore::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("PackageOrigin", PackageOrigin);
    fields("PackageDestination", PackageDestination);
    fields("SweetSprites", SweetSprites);
}

void FumboStore::Initialize(const std::string& world) const {
    for (const auto& goods : SweetSprites) SpriteManager::ShowMapped(goods, "store_" + ToLower(world));
}

void FumboStore::DoEnterStoreAnimation(ConveyorBelt::Product& product) const {
    StorePackage* package = product.SceneObject->Get<StorePackage>();
    if (package == nullptr) return product.ReturnObject();
    // In world units a second: a BeltSpeed of 1 gives 2, so the flight lasts 1.5 / 2 = 0.75
    // seconds.
    const float speed = ConveyorBelt::Instance()->BeltSpeed * ConveyorBelt::SpeedUpAfterScanner;
    package->MoveToFinalDestination(PackageDestination->Position(), FlightLength / speed);
}

void StorePackage::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SpriteRenderer", SpriteRenderer);
}

void StorePackage::OnEnable() {
    WhileEnabled(ConveyorBelt::OnLengthChanged, &StorePackage::ReturnIfFlying);
    // A pooled object comes back faded and on the store's layer, so each use starts by undoing
    // both.
    SpriteRenderer->SetColor({});
    SpriteRenderer->SetSortingLayer("Generators");
    SpriteRenderer->SetSortingOrder(0);
    reachedStore_ = false;
}

void StorePackage::MoveToFinalDestination(Vec2 destination, float duration) {
    // Set as the flight starts, not as it ends, so that ReturnIfFlying covers both the flight and
    // the fade.
    reachedStore_ = true;
    SpriteRenderer->SetSortingLayer("Store");
    SpriteRenderer->SetSortingOrder(1);
    Tween::Move(this, destination, duration).OnComplete(this, [this] {
        Tween::Fade(SpriteRenderer, 0, FADE_OUT_DURATION).OnComplete(this, &StorePackage::ReturnToPool);
    });
}

void StorePackage::ReturnIfFlying() {
    if (!reachedStore_) return;
    // The move belongs to the object and the fade to the renderer, hence two calls. A tween left
    // running would go on changing an object that is already back in the pool.
    Tween::KillAll(&Owner());
    Tween::KillAll(SpriteRenderer);
    ReturnToPool();
}

void StorePackage::ReturnToPool() {
    GameplayPool::Pool()->PoolObject(&Owner());
}
