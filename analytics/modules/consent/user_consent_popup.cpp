/*
 * Passes a button's choice to whoever awaits WaitUntilClosed; removing the popup is left to that
 * waiter.
 */
#include "analytics/modules/consent/user_consent_popup.h"

#include "engine/core/fields.h"

namespace QModules::UserConsent {

void AUserConsentPopup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Operation("Close", this, &AUserConsentPopup::Close);
}

void AUserConsentPopup::Close(EConsent choice) {
    consent = choice;
    closed_(choice);
}

}  // namespace QModules::UserConsent
