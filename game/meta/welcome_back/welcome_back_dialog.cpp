/*
 * Shows what was earned and the time away, then pays out on collection. The figures given to
 * InitializeWelcomeBack only fill the labels; CollectButtonPressed reads the payout from
 * PraloPlayerManager, and a watched video ends in the same method.
 */
#include "game/meta/welcome_back/welcome_back_dialog.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/meta/reveal/reward_utils.h"
#include "game/meta/top_hud/top_hud.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/presentation/localization/localization.h"

void WelcomeBackDialog::Describe(Fields& fields) {
    fields("GeneratedAmountLabel", GeneratedAmountLabel);
    fields("AwayTimeLabel", AwayTimeLabel);
    fields("AdButton", AdButton);
    fields("AdButtonLabel", AdButtonLabel);
    fields("Spinner", Spinner);
    fields.Operation("CollectButtonPressed", this, &WelcomeBackDialog::CollectButtonPressed);
}

void WelcomeBackDialog::InitializeWelcomeBack(double amountGenerated, std::int64_t awayTime) {
    const auto format = FormatHelper::Instance();
    GeneratedAmountLabel->SetText("<size=140%><sprite name=points1></size> " +
                                  format->FormatNumber(amountGenerated));
    AwayTimeLabel->SetText(
        Localization::Format("WelcomeBackDialog_Description", format->FormatTimer(awayTime)));
}

void WelcomeBackDialog::CollectButtonPressed() {
    const auto player = PraloPlayerManager::Instance();
    const double amount = player->GetWelcombackAmountToClaim();
    // A repeated press finds the zero stored below and stops here, so an amount is paid once.
    if (amount <= 0) return;

    // Comes before the points are added, so that automatic updating is already off when the
    // balance changes.
    TopHud::Instance()->DisableAllAutoUpdate();
    ResourceManager::Instance()->ModifyResource(ResourceManager::POINTS, amount, true);
    player->SetWelcombackAmountToClaim(0);
    player->SetWelcombackOfflineDuration(0);
    // Saved after both the payment and the clearing; a save between them could keep a paid amount
    // claimable.
    IdleUserManager::Instance()->PersistUser(true);

    TransactionResultModel result;
    result.CustomResult[ResourceManager::POINTS] = amount;
    RewardUtils::ShowRevealPanel(result, {}, PanelBehavior::RemoveFromStack);
}

void WelcomeBackDialog::RewardedVideoClosed(bool result) {
    // On false the stored amount stays, and the button can still collect it.
    if (result) CollectButtonPressed();
}

void WelcomeBackDialog::EnableSpinner(bool value) const {
    if (Spinner) Spinner->SetActive(value);
}
