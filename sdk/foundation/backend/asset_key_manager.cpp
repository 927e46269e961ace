/*
 * Runs the asset key step through a service, succeeding at once if there is none.
 */
#include "sdk/foundation/backend/asset_key_manager.h"

#include "engine/core/injection.h"

namespace TalwickSdk {

void AssetKeyServiceStub::InitializeAssetKeys(std::function<void(bool)> callback) {
    if (callback) callback(true);
}

void AssetKeyManager::StartLoading() {
    // A service set beforehand takes precedence over the bound one.
    if (!Service) Service = Container::Resolve<IAssetKeyService>();
    if (!Service) return FinishedLoading(true);
    Service->InitializeAssetKeys(WhenFinished());
}

}  // namespace TalwickSdk
