/*
 * Reads and writes consents in the preference store and runs the popups that change them. Both
 * kinds of area ask through ShowPopupWithResult, whose routine builds the popup, waits for a
 * choice, stores it and cleans up. LegalTerms skips this when consent is already given, and
 * PersonalizedAds puts tracker reports around it.
 */
#include "analytics/modules/consent/consent_area.h"

#include "analytics/modules/consent/user_consent_tracker.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "platform/storage/preferences.h"

namespace QModules::UserConsent {

// These strings are the names used in the stored setting, and some differ from the members, so
// renaming a member must leave its string alone.
void UserConsentSettings::Describe(Fields& fields) {
    fields("m_canvas", canvas);
    fields("m_legalTermsPopup", legalTermsPopup);
    fields("m_personalizedAdsPopup", personalizedAdsPopup);
    fields("m_nsUserTrackingUsageDescription", nsUserTrackingUsageDescription);
    fields("m_tracker", tracker);
    fields("forceLegalTermsPopup", forceLegalTermsPopup);
}

bool AConsentArea::consent() const {
    // With nothing stored, the area's default decides: false for LegalTerms, true for
    // PersonalizedAds. A stored value other than 1 reads as no.
    return Platform::Preferences::GetInt(preferenceKey(), defaultConsent() ? 1 : 0) == 1;
}

void AConsentArea::SetConsent(bool consent) const {
    Platform::Preferences::SetInt(preferenceKey(), consent ? 1 : 0);
}

Completion<EConsent> AConsentArea::ShowPopupWithResult() {
    Completion<EConsent> result;
    Routines::Start(this, Ask(result));
    return result;
}

Routine AConsentArea::Ask(Completion<EConsent> result) {
    onOpen.Raise();
    const Ref<GameObject> canvas = Instantiate(settings_.canvas);
    GameObject* root = canvas ? Instantiate(popup_, canvas) : nullptr;

    EConsent choice = EConsent::CANCEL;
    if (const auto* popup = root != nullptr ? root->Get<AUserConsentPopup>() : nullptr) {
        canvas->Name = "User Consent Canvas";
        // A scene load would otherwise take the question away unanswered.
        canvas->KeepAcrossScenes();
        const Completion<EConsent> closed = popup->WaitUntilClosed();
        choice = co_await closed;
    } else {
        Log::Error("{} has no popup to show", logName());
    }

    // CANCEL leaves the earlier answer as it was. The choice is stored before onClose and the
    // result, so whoever they wake reads the new consent.
    if (choice != EConsent::CANCEL) SetConsent(choice == EConsent::ACCEPT);
    if (canvas) canvas->Destroy();
    onClose.Raise();
    result(choice);
}

Completion<> LegalTerms::ShowPopupAsync() {
    Completion<> done;
    Routines::Start(this, AskUnlessAccepted(done));
    return done;
}

Routine LegalTerms::AskUnlessAccepted(Completion<> done) {
    if (!consent()) {
        const Completion<EConsent> closed = ShowPopupWithResult();
        co_await closed;
    }
    // Also reached after DENY or CANCEL, so a caller must read consent() to learn the outcome.
    done();
}

Completion<> PersonalizedAds::ShowPopupAsync() {
    Completion<> done;
    Routines::Start(this, AskAndReport(done));
    return done;
}

Routine PersonalizedAds::AskAndReport(Completion<> done) {
    const auto tracker = Analytics::AScriptableTracker::Named<UserConsentTracker>(settings_.tracker);
    tracker->OnAdsPersonalizationPopupShown();
    const Completion<EConsent> closed = ShowPopupWithResult();
    const EConsent choice = co_await closed;
    // By now the choice is stored, so user properties gathered for this event show the new
    // consent. ACCEPT is reported as "accept".
    tracker->OnAdsPersonalizationButtonPressed(ToLower(EnumName(choice)));
    done();
}

}  // namespace QModules::UserConsent
