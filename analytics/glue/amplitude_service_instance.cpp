/*
 * Passes the player's choice about personalised ads to the consent module, from the settings
 * dialog when it changes there and from the save whenever that is loaded or updated.
 */
#include "analytics/glue/amplitude_service_instance.h"

#include "analytics/modules/consent/user_consent_module.h"
#include "engine/core/fields.h"
#include "game/meta/dialogs/settings_dialog.h"
#include "sdk/foundation/player/player_manager.h"

namespace {

void SetAdsConsent(bool allowed) {
    QModules::UserConsent::UserConsentModule::personalizedAds().SetConsent(allowed);
}

// A save may come from another device, whose preferences do not come with it.
void HonourSavedRefusal() {
    // Only a refusal is carried over. A missing counter reads as 1, and a 1 leaves the consent on
    // this device as it is.
    if (PlayerManager::Instance()->GetCounter(SettingsDialog::AdsConsentKey, GameModeConstants::MAIN_GAME,
                                              1) != 1) {
        SetAdsConsent(false);
    }
}

}  // namespace

void AmplitudeServiceInstance::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("Tracker", Tracker);
}

void AmplitudeServiceInstance::OnEnable() {
    WhileEnabled(SettingsDialog::OnPersonalizedAdsChanged, &SetAdsConsent);
    WhileEnabled(PlayerManager::OnPlayerLoaded, &HonourSavedRefusal);
    WhileEnabled(PlayerManager::OnPlayerUpdated, &HonourSavedRefusal);
}
