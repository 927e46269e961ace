/*
 * Fills a layout with a row per upgrade and lets a click on a row buy its upgrade. Enabling the
 * dialog only subscribes; PopulateUpgardes makes the rows when everything has loaded and hands
 * each its model. The row keeps the upgrade's name, which OnClick later passes to UpgradesManager.
 */
#include "sdk/economy/views/upgrades_dialog.h"

#include "engine/core/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "sdk/economy/upgrades/upgrades_manager.h"
#include "sdk/foundation/startup/dependency_manager.h"

namespace TalwickSdk {

void UpgradesDialog::Describe(Fields& fields) {
    fields("LayoutGroup", LayoutGroup);
    fields("UpgradeGridItemPrefab", UpgradeGridItemPrefab);
}

void UpgradesDialog::OnEnable() {
    WhileEnabled(DependencyManager::OnEverythingLoaded, &UpgradesDialog::PopulateUpgardes);
}

void UpgradesDialog::PopulateUpgardes() {
    if (!LayoutGroup || !UpgradeGridItemPrefab) return;
    const auto* upgrades = UpgradesManager::Instance()->GetAllUpgrades();
    if (upgrades == nullptr) return;

    for (const UpgradeModel& upgrade : *upgrades) {
        const GameObject* row = Instantiate(UpgradeGridItemPrefab, &LayoutGroup->Owner());
        if (row != nullptr) Ref(row->Get<UpgradeGridItem>())->PopulateUpgradeGridItem(upgrade);
    }
    // Called once after the loop, so that the layout is rebuilt with the new rows already in
    // place.
    LayoutGroup->Rebuild();
}

void UpgradeGridItem::Describe(Fields& fields) {
    fields("UpgradeName", UpgradeName);
    fields.Operation("OnClick", this, &UpgradeGridItem::OnClick);
}

// The name is kept even when no label is assigned, so a click still buys the right upgrade.
void UpgradeGridItem::PopulateUpgradeGridItem(const UpgradeModel& config) {
    upgrade_ = config.UpgradeName;
    if (UpgradeName) UpgradeName->SetText(upgrade_);
}

void UpgradeGridItem::OnClick() {
    UpgradesManager::Instance()->BuyUpgrade(upgrade_);
}

}  // namespace TalwickSdk
