#include "game/meta/cheats/cheat_grants.h"

#include "game/meta/reveal/pralo_reveal_panel.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/presentation/panels/panels_events.h"

TransactionResultModel CheatGrants::Item(const std::string& itemName, int amount, const std::string& origin) {
    ItemTransaction grant;
    grant.ItemName = itemName;
    grant.Amount = amount;
    return grant.ApplyTransaction(origin, true);
}

void CheatGrants::Reveal(TransactionResultModel result, PanelBehavior behavior) {
    const auto populate = [result = std::move(result)](PraloRevealPanel& panel) { panel.Populate(&result); };
    PanelsEvents::ShowPanel(PraloRevealPanel::PanelName, behavior, WithPanel<PraloRevealPanel>(populate), {},
                            PraloRevealPanel::PanelsManagerId);
}
