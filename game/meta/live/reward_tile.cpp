/*
 * Fills one tile from a transaction with its icon, its amount and its tick.
 */
#include "game/meta/live/reward_tile.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/factory/extensions/model_extensions.h"
#include "sdk/presentation/sprites/sprite_manager.h"

void RewardTile::Describe(Fields& fields) {
    fields("Icon", Icon);
    fields("Label", Label);
    fields("Earned", Earned);
}

void RewardTile::Show(const ITransaction* reward, bool earned) const {
    Owner().SetActive(reward != nullptr);
    // These lines run for a null reward too, so both helpers have to accept null.
    const auto icon = TransactionExtension::GetTransactionIconName(reward, false, true);
    SpriteManager::ShowMapped(Icon, icon.value_or("icon_giftbox"));
    const std::string amount = LocalizationExtension::GetFormattedAmountForTransaction(reward);
    // An amount of "5" reads "x5"; an empty one leaves the label blank.
    Label->SetText(amount.empty() ? "" : "x" + amount);
    Earned->SetActive(earned);
}
