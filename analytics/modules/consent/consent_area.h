// One yes-or-no consent, kept in the preference store, and the popup that can ask for it. The consent module
// owns both areas for the run.
#pragma once

#include <string>

#include "analytics/modules/consent/user_consent_popup.h"

namespace QModules::UserConsent {

struct UserConsentSettings {
    static constexpr const char* PATH_IN_RESOURCES = "User Consent";
    static constexpr const char* ASSET_NAME = "Settings";

    /// Template keys.
    std::string canvas;
    std::string legalTermsPopup;
    std::string personalizedAdsPopup;
    /// The class of the tracker.
    std::string tracker;
    // For the packaging of an iOS port; the running module reads neither.
    std::string nsUserTrackingUsageDescription =
        "This allows the developer and its partners to provide you with a more personalized ad and user "
        "experience";
    bool forceLegalTermsPopup = false;

    void Describe(Fields& fields);
};

class AConsentArea : public Object {
public:
    Event<> onOpen;
    Event<> onClose;

    virtual std::string logName() const = 0;
    virtual std::string preferenceKey() const = 0;
    virtual bool defaultConsent() const = 0;
    /// Asks in the way this area asks; done when the popup, if any, has closed.
    virtual Completion<> ShowPopupAsync() = 0;

    bool consent() const;
    void SetConsent(bool consent) const;
    void ResetConsent() const { SetConsent(defaultConsent()); }

    /// Shows the popup whatever the consent is, and stores the choice. A faulty template counts as CANCEL.
    Completion<EConsent> ShowPopupWithResult();

protected:
    AConsentArea(const UserConsentSettings& settings, std::string popup)
        : settings_(settings), popup_(std::move(popup)) {}

    const UserConsentSettings& settings_;

private:
    Routine Ask(Completion<EConsent> result);

    std::string popup_;
};

/// The terms of service and the privacy policy. It asks only while they are not accepted.
class LegalTerms final : public AConsentArea {
public:
    static constexpr const char* LEGAL_TEXT_VERSION = "1";

    explicit LegalTerms(const UserConsentSettings& settings)
        : AConsentArea(settings, settings.legalTermsPopup) {}

    std::string logName() const override { return "Legal Terms"; }
    std::string preferenceKey() const override { return "TOS_AND_PP_1_ACCEPTED"; }
    bool defaultConsent() const override { return false; }
    Completion<> ShowPopupAsync() override;

private:
    Routine AskUnlessAccepted(Completion<> done);
};

/// It always asks, and reports the popup and the choice.
class PersonalizedAds final : public AConsentArea {
public:
    explicit PersonalizedAds(const UserConsentSettings& settings)
        : AConsentArea(settings, settings.personalizedAdsPopup) {}

    std::string logName() const override { return "Personalized Ads"; }
    std::string preferenceKey() const override { return "ALLOW_PERSONALIZED_ADS_1"; }
    bool defaultConsent() const override { return true; }
    Completion<> ShowPopupAsync() override;

private:
    Routine AskAndReport(Completion<> done);
};

}  // namespace QModules::UserConsent
