// Adds the consents to the user properties of every event, and reports the personalised-ads popup.
#pragma once

#include <string>

#include "analytics/modules/tracking/tracker.h"

namespace QModules::UserConsent {

/// For a module that stores nothing in its record.
class AModuleAnalyticsUserData : public Analytics::AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
};

template <class T>
class AModuleAnalyticsTracker : public Analytics::AScriptableTrackerOf<T> {
public:
    std::string preferenceKey() const override { return moduleName(); }
    virtual std::string moduleName() const = 0;
    void Initialize() override {}
};

class UserConsentUserData final : public AModuleAnalyticsUserData {
public:
    void Populate(Properties& dictionary) const override;
};

class UserConsentTracker final : public AModuleAnalyticsTracker<UserConsentUserData> {
public:
    std::string moduleName() const override { return "UserConsent_Analytics_UserData"; }

    void OnAdsPersonalizationPopupShown() const;
    void OnAdsPersonalizationButtonPressed(const std::string& button) const;
};

}  // namespace QModules::UserConsent
