// The game's installer, in the boot scene: the SDK's services, with the game's analytics after the SDK's own.
#pragma once

#include "game/prelude.h"
#include "sdk/foundation/configuration/default_installer.h"

class TrombelixInstaller final : public DefaultInstaller {
private:
    void InstallAnalyticsManagerBinding() override;
    void InstallShopManagerBinding() override;
};
