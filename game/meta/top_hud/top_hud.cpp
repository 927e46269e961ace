/*
 * Treats the balance labels of the bar as one group, so that a caller can hold back gains on them
 * together.
 */
#include "game/meta/top_hud/top_hud.h"

#include "engine/core/fields.h"
#include "game/meta/top_hud/balance_labels.h"

void TopHud::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("NormalProfile", NormalProfile);
    fields("VipProfile", VipProfile);
    fields("HardLabel", HardLabel);
    fields("UpgradeLabel", UpgradeLabel);
    fields("RenovationLabel", RenovationLabel);
    fields("PointsLabel", PointsLabel);
    fields("AdvanceLevelStub", AdvanceLevelStub);
}

// The pointers do not own the labels. Empty ones are dropped here, so the loops below need no null
// check.
std::vector<BalanceLabel*> TopHud::Labels() const {
    std::vector<BalanceLabel*> labels{HardLabel.Get(), UpgradeLabel.Get(), RenovationLabel.Get(),
                                      PointsLabel.Get()};
    std::erase(labels, nullptr);
    return labels;
}

// Only sets the flag. A gain held back meanwhile stays unseen until the label is next refreshed or
// animated.
void TopHud::EnableAllAutoUpdate() const {
    for (BalanceLabel* label : Labels()) label->EnableAutoUpdate();
}

// Losses still show at once.
void TopHud::DisableAllAutoUpdate() const {
    for (BalanceLabel* label : Labels()) label->DisableAutoUpdate();
}

void TopHud::SetGoldenProfile() const {
    if (NormalProfile) NormalProfile->SetActive(false);
    if (VipProfile) VipProfile->SetActive(true);
}
