/*
 * Supplies the consent module's state as user properties and sends the two popup reports to
 * Amplitude. Populate reads the state afresh at each call, so a changed consent shows in the next
 * event.
 */
#include "analytics/modules/consent/user_consent_tracker.h"

#include "analytics/modules/consent/user_consent_module.h"

namespace QModules::UserConsent {

using Analytics::ETrackingEndpoint;

void UserConsentUserData::Populate(Properties& dictionary) const {
    // emplace leaves an existing key alone, so a property set by an earlier tracker wins.
    dictionary.emplace("ads_personalized", UserConsentModule::personalizedAds().consent());
    dictionary.emplace("user_consent_module_version", UserConsentModule::VERSION);
    dictionary.emplace("isLAT", UserConsentModule::advertisingIdentifier().isTrackingAllowed());
}

void UserConsentTracker::OnAdsPersonalizationPopupShown() const {
    TrackEvent("POPUP_SCREEN_SHOWN", {{"name", "personalized_ads"}, {"screen_stage", 0}},
               ETrackingEndpoint::AMPLITUDE);
}

// The button is the lower-case name of the choice, "cancel" included.
void UserConsentTracker::OnAdsPersonalizationButtonPressed(const std::string& button) const {
    TrackEvent("POPUP_SCREEN_CLICKED",
               {{"name", "personalized_ads"}, {"screen_stage", 0}, {"button", button}},
               ETrackingEndpoint::AMPLITUDE);
}

}  // namespace QModules::UserConsent
