// The player's consents and the advertising identifier. They are set up at the first use in a run, from the
// setting "User Consent/Settings"; that use throws ContentError when the setting is missing or faulty. The
// module opens no popup by itself, and no consent holds an event back.
#pragma once

#include "analytics/modules/consent/advertising_identifier.h"
#include "analytics/modules/consent/consent_area.h"

namespace QModules::UserConsent::UserConsentModule {

constexpr const char* VERSION = "1.3.9";

/// Only brings the first use forward.
void Initialize();

LegalTerms& legalTerms();
PersonalizedAds& personalizedAds();
AAdvertisingIdentifier& advertisingIdentifier();

}  // namespace QModules::UserConsent::UserConsentModule
