/*
 * Registers the analytics classes, the trackers as records and the popup, service instance and
 * installer as components.
 */
#include "analytics/glue/types.h"

#include "analytics/glue/amplitude_service_instance.h"
#include "analytics/glue/talwick_analytics_tracker.h"
#include "analytics/glue/trombelix_installer.h"
#include "analytics/modules/consent/user_consent_popup.h"
#include "analytics/modules/consent/user_consent_tracker.h"
#include "analytics/modules/core/analytics_module_tracker.h"
#include "engine/core/types.h"
#include "game/types.h"

void RegisterAnalyticsTypes() {
    using namespace QModules::Analytics;
    using namespace QModules::UserConsent;
    Types::RegisterRecords<AnalyticsModuleTracker, UserConsentTracker>("", "QModules");
    // Registered under the game's module, apart from the two "QModules" trackers;
    // InitializeAnalytics looks this one up by the name in AmplitudeServiceInstance.
    Types::RegisterRecords<TalwickAnalyticsTracker>("", GameModule);
    Types::RegisterComponents<UserConsentPopup, AmplitudeServiceInstance, TrombelixInstaller>();
}
