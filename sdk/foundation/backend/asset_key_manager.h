// The start-up step that readies the catalogue of assets by key, through the service the installer bound.
#pragma once

#include <functional>
#include <memory>

#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class IAssetKeyService {
public:
    virtual ~IAssetKeyService() = default;

    virtual void InitializeAssetKeys(std::function<void(bool)> callback) = 0;
};

/// For content that ships with the game, and is always ready.
class AssetKeyServiceStub : public IAssetKeyService {
public:
    void InitializeAssetKeys(std::function<void(bool)> callback) override;
};

/// The cloud hosts no content of its own, so there is nothing to wait for here either.
class FirebaseAssetKeyService : public AssetKeyServiceStub {};

class AssetKeyManager : public LoadableSingleton<AssetKeyManager> {
public:
    std::shared_ptr<IAssetKeyService> Service;

    void StartLoading() override;
};

}  // namespace TalwickSdk
