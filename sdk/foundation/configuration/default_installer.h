// Binds the SDK's services when its scene is created, and owns them for as long as it lives. A game
// derives its own, and overrides the hooks to add or replace services.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/injection.h"
#include "engine/scene/component.h"
#include "sdk/foundation/configuration/sdk_configuration.h"

namespace TalwickSdk {

class DefaultInstaller : public Component {
public:
    Asset<SdkConfiguration> Configuration_Dev;
    Asset<SdkConfiguration> Configuration_Staging;
    Asset<SdkConfiguration> Configuration_Prod;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { InstallBindings(); }

    virtual void InstallBindings();
    /// The analytics facade gets every IAnalyticsService that is bound, in order.
    virtual void InstallAnalyticsManagerBinding();
    virtual void InstallTitleManagerBinding();
    virtual void InstallPlayerServiceBinding();
    virtual void InstallShopManagerBinding();
    virtual void InstallAssetKeyService();

    Container& Services() { return container_; }

private:
    Container container_;
};

}  // namespace TalwickSdk
