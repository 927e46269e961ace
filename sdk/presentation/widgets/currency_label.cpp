/*
 * Writes the balance once the player is loaded, then again on each change of its currency. Both
 * routes, the load event and a player who is already there, end in InitializeLabel.
 */
#include "sdk/presentation/widgets/currency_label.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {

void CurrencyLabel::Describe(Fields& fields) {
    fields("CurrencyKey", CurrencyKey);
    fields("NumberFormatterName", NumberFormatterName);
}

void CurrencyLabel::OnEnable() {
    WhileEnabled(PlayerManager::OnPlayerLoaded, &CurrencyLabel::InitializeLabel);
    if (const auto player = PlayerManager::Instance(); player && player->IsLoaded()) InitializeLabel();
}

void CurrencyLabel::InitializeLabel() {
    UpdateLabel(CurrencyKey);
    // This runs again on each enabling, and a second subscription would update the label twice per
    // change.
    if (balanceChanges_.IsActive()) return;
    balanceChanges_ = WhileAlive(PlayerEvents::OnCurrencyBalanceChanged,
                                 [this](const std::string& key, int /*amount*/) { UpdateLabel(key); });
}

void CurrencyLabel::UpdateLabel(const std::string& currencyKey) {
    Text* label = Owner().Get<Text>();
    // The event reports every currency, so other keys are dropped here.
    if (currencyKey != CurrencyKey || label == nullptr) return;
    // The balance is read afresh for the current game mode; the event's amount isn't used.
    const int balance =
        PlayerManager::Instance()->GetCurrencyBalance(CurrencyKey, GameModeManager::CurrentGameMode());
    label->SetText(FormatHelper::Instance()->FormatNumber(balance, NumberFormatterName));
}

}  // namespace TalwickSdk
