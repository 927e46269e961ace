/*
 * Binds the default cloud, shop and asset-key services into the installer's container, one hook
 * per service. The hooks are virtual and run from OnCreate, not from a constructor, so a derived
 * installer's overrides take effect.
 */
#include "sdk/foundation/configuration/default_installer.h"

#include "engine/core/fields.h"
#include "sdk/foundation/analytics/firebase_analytics_service.h"
#include "sdk/foundation/backend/asset_key_manager.h"
#include "sdk/foundation/cloud_save/firestore_player_service.h"
#include "sdk/foundation/title/firebase_title_service.h"
#include "sdk/live/shop/store_iap_service.h"

namespace TalwickSdk {

void DefaultInstaller::Describe(Fields& fields) {
    // The base class adds its fields first; an override that leaves this out would lose them.
    Component::Describe(fields);
    fields("Configuration_Dev", Configuration_Dev);
    fields("Configuration_Staging", Configuration_Staging);
    fields("Configuration_Prod", Configuration_Prod);
}

void DefaultInstaller::InstallBindings() {
    // Binds a copy, so the container shares no configuration object with the asset. If the asset
    // is not set, no configuration is bound here, and the services below are still installed.
    if (Configuration_Prod) container_.BindInstance(std::make_shared<SdkConfiguration>(*Configuration_Prod));
    InstallAnalyticsManagerBinding();
    InstallTitleManagerBinding();
    InstallPlayerServiceBinding();
    InstallShopManagerBinding();
    InstallAssetKeyService();
}

void DefaultInstaller::InstallAnalyticsManagerBinding() {
    container_.BindSingle<IAnalyticsService, FirebaseAnalyticsService>();
}

void DefaultInstaller::InstallTitleManagerBinding() {
    container_.BindSingle<ITitleService, FirebaseTitleService>();
}

void DefaultInstaller::InstallPlayerServiceBinding() {
    container_.BindSingle<IPlayerService, FirebaseFirestorePlayerService>();
}

void DefaultInstaller::InstallShopManagerBinding() {
    container_.BindSingle<IIapService, StoreIapService>();
}

void DefaultInstaller::InstallAssetKeyService() {
    container_.BindSingle<IAssetKeyService, AssetKeyServiceStub>();
}

}  // namespace TalwickSdk
