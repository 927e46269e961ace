/*
 * Keeps the settings, both consent areas and the identifier in one Module per run, which every
 * accessor reaches through RunState.
 */
#include "analytics/modules/consent/user_consent_module.h"

#include "analytics/modules/settings_section.h"
#include "engine/core/run_state.h"
#include "platform/telemetry/advertising_id.h"

namespace QModules::UserConsent::UserConsentModule {
namespace {

std::unique_ptr<AAdvertisingIdentifier> MakeIdentifier() {
    if (Platform::AdvertisingId::IsSupported()) return std::make_unique<GAID>();
    return std::make_unique<UnsupportedAdId>();
}

struct Module {
    // Settings must stay the first member: members are built in order of declaration, and both
    // areas read their popup's name from it and keep a reference to it.
    UserConsentSettings Settings = LoadSettingsSection<UserConsentSettings>(
        std::string(UserConsentSettings::PATH_IN_RESOURCES) + '/' + UserConsentSettings::ASSET_NAME);
    LegalTerms Terms{Settings};
    PersonalizedAds Ads{Settings};
    std::unique_ptr<AAdvertisingIdentifier> Identifier = MakeIdentifier();
};

}  // namespace

void Initialize() {
    RunState<Module>();
}

LegalTerms& legalTerms() {
    return RunState<Module>().Terms;
}

PersonalizedAds& personalizedAds() {
    return RunState<Module>().Ads;
}

AAdvertisingIdentifier& advertisingIdentifier() {
    // Never null, since MakeIdentifier returns an object on either path.
    return *RunState<Module>().Identifier;
}

}  // namespace QModules::UserConsent::UserConsentModule
