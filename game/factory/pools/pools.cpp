/*
 * Narrows a pool to the tutorials still to be done before the pool loads, and describes the fields
 * of the types involved.
 */
#include "game/factory/pools/pools.h"

#include "engine/core/fields.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

void AssetReferenceTutorial::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("Asset", Asset);
}

void TutorialsPool::Describe(Fields& fields) {
    ObjectPool::Describe(fields);
    fields("TutorialAssets", TutorialAssets);
}

void TutorialsPool::StartLoading() {
    const auto tutorials = TutorialsManager::Instance();
    if (tutorials->IsCompleted()) ObjectPoolAssets.clear();
    // The exchange empties the member while the loop walks the old list, so a second call would
    // not add the same assets twice.
    for (const AssetReferenceTutorial& tutorial : std::exchange(TutorialAssets, {})) {
        if (tutorials->IsCompleted(tutorial.TutorialId)) continue;
        ObjectPoolAssets.insert(ObjectPoolAssets.end(), tutorial.Asset.begin(), tutorial.Asset.end());
    }
    // Must come last, as the base class loads from the list completed above.
    ObjectPool::StartLoading();
}

void TutorialsPoolInstance::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("TutorialsPool", TutorialsPool);
}
