#include "analytics/glue/trombelix_installer.h"

#include "analytics/glue/amplitude_analytics_service.h"

void TrombelixInstaller::InstallAnalyticsManagerBinding() {
    DefaultInstaller::InstallAnalyticsManagerBinding();
    Services().BindSingle<IAnalyticsService, AmplitudeAnalyticsService>();
}
