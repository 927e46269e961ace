// Language, consent to personalised ads, and the way to support. It fills itself in on every opening.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class LinearLayout;
class Text;
}  // namespace Engine
namespace TalwickSdk {
class TimerLabel;
}

class SettingsDialog : public Component {
public:
    /// A counter of the main game: 1, which it is when absent, allows personalised ads.
    static constexpr const char* AdsConsentKey = "ADS_CONSENT";

    /// With the player's new choice.
    static inline Event<bool> OnPersonalizedAdsChanged;

    /// Hidden: there are no purchases to restore by hand.
    Ref<GameObject> RestoreButton;
    Ref<LinearLayout> Layout;
    /// Hidden from a player who has never been online, and so has no id.
    Ref<GameObject> PlayerIdRow;
    Ref<Text> PlayerIdLabel;
    Ref<Text> LanguageLabel;
    /// May be empty.
    Ref<Text> EnvironmentLabel;
    /// For a subscription, which the game does not sell. Both may be empty.
    Ref<GameObject> VipContainer;
    Ref<TimerLabel> VipTimeLeft;
    Ref<GameObject> EnabledPersonalizedAds;
    Ref<GameObject> DisabledPersonalizedAds;
    /// Says that a link found no program to open it, and where to go instead; hidden on every opening.
    Ref<Text> LinkNotice;

    void Describe(Fields& fields) override;

    void RotateLanguage();
    /// Both close the dialog.
    void EnablePersonalizedAds() { SetPersonalizedAds(true); }
    void DisablePersonalizedAds() { SetPersonalizedAds(false); }
    void RefreshPersonalizedAds() const;
    /// Opens a mail to the setting "Support.Address".
    void ContactSupport();
    virtual void PopulateEnvironmentLabel();

    /// These three have nothing to do in this game.
    void Restore() {}
    void ShowConsentDialog() {}
    void RefreshVipSubscription() {}

protected:
    void OnEnable() override;

private:
    void SetPersonalizedAds(bool allowed) const;
    void ShowLinkNotice(const std::string& text) const;
    void ShowStorePageNotOpened(const std::string& address) const;
};
