// The game scene's three object pools. Each is usable once its start-up step has finished, and goes with
// the scene. Objects come out of a pool inactive, and where they were when they went in.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"
#include "sdk/foundation/pool/object_pool.h"
#include "sdk/foundation/startup/singleton.h"

/// A step that makes known the pool on or below its object, and fails when there is none.
template <class Self>
class ScenePool : public LoadableSingleton<Self> {
public:
    /// Known from the moment the step is created, so that others can take it while they are.
    static Ref<ObjectPool> Pool() {
        const auto step = Self::Instance();
        return step ? step->pool_ : nullptr;
    }

    void StartLoading() override { this->FinishedLoading(pool_ != nullptr); }

protected:
    void OnCreate() override {
        LoadableSingleton<Self>::OnCreate();
        pool_ = this->Owner().template GetInChildren<ObjectPool>();
    }

private:
    Ref<ObjectPool> pool_;
};

/// Floors, machines, slots, products, stores and houses.
class GameplayPool : public ScenePool<GameplayPool> {};

/// Panels, rows, overlays, bubbles and flying things.
class PoolUI : public ScenePool<PoolUI> {};

struct AssetReferenceTutorial {
    std::string TutorialId;
    std::vector<ObjectPoolAsset> Asset;

    void Describe(Fields& fields);
};

/// Holds the objects of those tutorials only that the player has yet to complete.
class TutorialsPool : public ObjectPool {
public:
    std::vector<AssetReferenceTutorial> TutorialAssets;

    void Describe(Fields& fields) override;
    void StartLoading() override;
};

class TutorialsPoolInstance : public Singleton<TutorialsPoolInstance> {
public:
    Ref<::TutorialsPool> TutorialsPool;

    void Describe(Fields& fields) override;
};
