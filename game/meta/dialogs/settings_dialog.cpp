/*
 * Fills the settings panel from the player, localization and device services each time it is
 * enabled, and writes the player's choices straight back to them. Language changes stay within the
 * open dialog, while a choice about ads is stored, announced and then closes it. Links that could
 * not be opened, here or in the rate-us panel, end in the same notice.
 */
#include "game/meta/dialogs/settings_dialog.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/layouts.h"
#include "engine/ui/text.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/http/http.h"
#include "sdk/foundation/configuration/sdk_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/widgets/store_dialogs.h"
#include "sdk/presentation/widgets/timer_label.h"

namespace {

constexpr float ButtonSpacing = 30;

}  // namespace

void SettingsDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("RestoreButton", RestoreButton);
    fields("Layout", Layout);
    fields("PlayerIdRow", PlayerIdRow);
    fields("PlayerIdLabel", PlayerIdLabel);
    fields("LanguageLabel", LanguageLabel);
    fields("EnvironmentLabel", EnvironmentLabel);
    fields("VipContainer", VipContainer);
    fields("VipTimeLeft", VipTimeLeft);
    fields("EnabledPersonalizedAds", EnabledPersonalizedAds);
    fields("DisabledPersonalizedAds", DisabledPersonalizedAds);
    fields("LinkNotice", LinkNotice);
    fields.Operation("RotateLanguage", this, &SettingsDialog::RotateLanguage);
    fields.Operation("EnablePersonalizedAds", this, &SettingsDialog::EnablePersonalizedAds);
    fields.Operation("DisablePersonalizedAds", this, &SettingsDialog::DisablePersonalizedAds);
    fields.Operation("ContactSupport", this, &SettingsDialog::ContactSupport);
    fields.Operation("Restore", this, &SettingsDialog::Restore);
    fields.Operation("ShowConsentDialog", this, &SettingsDialog::ShowConsentDialog);
}

void SettingsDialog::OnEnable() {
    // The rate-us panel opens over this one, which stays enabled beneath it.
    WhileEnabled(RateUsDialog::OnStorePageNotOpened, &SettingsDialog::ShowStorePageNotOpened);
    // A notice from an earlier opening would otherwise still be there.
    if (LinkNotice) LinkNotice->Owner().SetActive(false);
    RestoreButton->SetActive(false);
    Layout->Spacing = ButtonSpacing;
    // Comes after the new spacing is set, so that the rebuild uses it.
    Layout->Rebuild();
    const std::string& playerId = PlayerManager::Instance()->GetPlayerId();
    PlayerIdRow->SetActive(!playerId.empty());
    PlayerIdLabel->SetText(playerId);
    // The current language's identifier is itself a localization key, under which the label's text
    // is found.
    LanguageLabel->SetText(Localization::Get(Localization::language()));
    PopulateEnvironmentLabel();
    RefreshPersonalizedAds();
}

void SettingsDialog::PopulateEnvironmentLabel() {
    if (!EnvironmentLabel) return;
    EnvironmentLabel->SetText(fmt::format("Version: {}   Environment: {}", Platform::Device::Version(),
                                          SdkManager::Instance()->Configuration.Environment));
}

void SettingsDialog::RotateLanguage() {
    const std::vector<std::string>& languages = Localization::knownLanguages();
    if (languages.empty()) return;
    // The position after the current language. With three languages, the last one gives 2 + 1 = 3,
    // which is past the end and wraps to the first. A current language that is not in the list
    // gives 3 + 1 = 4 and also leads to the first.
    const auto next = std::ranges::find(languages, Localization::language()) - languages.begin() + 1;
    Localization::SelectLanguage(next < std::ssize(languages) ? languages[next] : languages.front());
    // Looked up again after the selection, since both the key and the language of the text have
    // changed.
    LanguageLabel->SetText(Localization::Get(Localization::language()));
}

void SettingsDialog::RefreshPersonalizedAds() const {
    // The 1 passed in is the value for a player who has not chosen yet. Exactly one of the two
    // objects below is active afterwards.
    const bool allowed =
        PlayerManager::Instance()->GetCounter(AdsConsentKey, GameModeConstants::MAIN_GAME, 1) == 1;
    EnabledPersonalizedAds->SetActive(allowed);
    DisabledPersonalizedAds->SetActive(!allowed);
}

void SettingsDialog::SetPersonalizedAds(bool allowed) const {
    // Stored before the event is raised, so that a listener that reads the counter finds the new
    // choice.
    PlayerManager::Instance()->SetCounter(AdsConsentKey, allowed ? 1 : 0, GameModeConstants::MAIN_GAME,
                                          false);
    OnPersonalizedAdsChanged.Raise(allowed);
    RefreshPersonalizedAds();
    PanelsEvents::Back(0);
}

void SettingsDialog::ContactSupport() {
    using namespace Platform;
    // Lines in the body of a mailto link are separated by CR LF. Escaping turns that into %0D%0A
    // and keeps spaces and colons from breaking the link.
    const std::string body =
        fmt::format("DO NOT DELETE\r\nUser Id: {}\r\nPlatform: {}\r\nVersion: {}\r\nDO NOT DELETE",
                    PlayerManager::Instance()->GetPlayerId(), Device::PlatformName(), Device::Version());
    const std::string address = Settings::Text("Support.Address");
    // The callback holds its own copy of the address, because the answer may come after this
    // method has returned.
    Device::OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", address, Http::Escape("QRV Support"), Http::Escape(body)),
        Guarded([this, address](bool opened) {
            if (!opened) ShowLinkNotice(Localization::Format("Settings_SupportNotOpened", address));
        }));
}

void SettingsDialog::ShowStorePageNotOpened(const std::string& address) const {
    ShowLinkNotice(Localization::Format("Settings_StorePageNotOpened", address));
}

void SettingsDialog::ShowLinkNotice(const std::string& text) const {
    // An answer can arrive when the dialog is already closed. It is dropped then, as the next
    // opening would hide the notice anyway.
    if (!LinkNotice || !Owner().ActiveInHierarchy()) return;
    LinkNotice->SetText(text);
    LinkNotice->Owner().SetActive(true);
}
