/*
 * Binds the game's analytics service in addition to the base installer's bindings, and its store
 * service without them.
 */
#include "analytics/glue/trombelix_installer.h"

#include "analytics/glue/amplitude_analytics_service.h"
#include "sdk/live/shop/store_iap_service.h"

void TrombelixInstaller::InstallAnalyticsManagerBinding() {
    // Has to come first to keep the SDK's analytics ahead of the game's.
    DefaultInstaller::InstallAnalyticsManagerBinding();
    Services().BindSingle<IAnalyticsService, AmplitudeAnalyticsService>();
}

void TrombelixInstaller::InstallShopManagerBinding() {
    Services().BindSingle<IIapService, StoreIapService>();
}
