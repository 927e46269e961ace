// The store at the end of the belt, and the packages that fly into it. Both come from the gameplay pool:
// the store stays for the level, a package from the sale until it has faded.
#pragma once

#include "game/factory/belt/conveyor_belt.h"

class FumboStore : public Component {
public:
    /// The two ends of a package's flight. It sets out from the last cell, which the store stands on.
    Ref<Transform> PackageOrigin;
    Ref<Transform> PackageDestination;
    /// The goods on the counter.
    std::vector<Ref<SpriteRenderer>> SweetSprites;

    void Describe(Fields& fields) override;
    /// Shows the goods of that world.
    void Initialize(const std::string& world) const;
    /// From here on the product's package looks after itself.
    void DoEnterStoreAnimation(ConveyorBelt::Product& product) const;
};

class StorePackage : public Component {
public:
    static constexpr float FADE_OUT_DURATION = 0.5F;

    Ref<Engine::SpriteRenderer> SpriteRenderer;

    void Describe(Fields& fields) override;
    void MoveToFinalDestination(Vec2 destination, float duration);

protected:
    void OnEnable() override;

private:
    void ReturnIfFlying();
    void ReturnToPool();

    bool reachedStore_ = false;
};
