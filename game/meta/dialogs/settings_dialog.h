// Language, consent to personalised ads, and the way to support. It fills itself in on every opening.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class LinearLayout;
class Text;
}  // namespace Engine

class SettingsDialog : public Component {
public:
    /// A counter of the main game: 1, which it is when absent, allows personalised ads.
    static constexpr const char* AdsConsentKey = "ADS_CONSENT";

    /// Hidden: there are no purchases to restore by hand.
    Ref<GameObject> RestoreButton;
    Ref<LinearLayout> Layout;
    Ref<Text> PlayerIdLabel;
    Ref<Text> LanguageLabel;
    /// May be empty.
    Ref<Text> EnvironmentLabel;
    Ref<GameObject> EnabledPersonalizedAds;
    Ref<GameObject> DisabledPersonalizedAds;

    void Describe(Fields& fields) override;

    void RotateLanguage();
    /// Both close the dialog.
    void EnablePersonalizedAds() { SetPersonalizedAds(true); }
    void DisablePersonalizedAds() { SetPersonalizedAds(false); }
    void RefreshPersonalizedAds() const;
    /// Opens a mail to the setting "Support.Address".
    void ContactSupport();
    virtual void PopulateEnvironmentLabel();

protected:
    void OnEnable() override;

private:
    void SetPersonalizedAds(bool allowed) const;
};
