/*
 * Fills a layout with one row per generator once everything has loaded, and steps through the
 * purchase quantities. Each step raises a static event with the new quantity or code; the rows and
 * PurchaseAmountLabel listen to it, so the dialog needs no reference to them.
 */
#include "sdk/economy/views/generator_dialog.h"

#include "engine/core/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "sdk/economy/generators/generator_manager.h"
#include "sdk/economy/views/generator_grid_item.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/presentation/localization/localization.h"

namespace TalwickSdk {

void GeneratorDialog::Describe(Fields& fields) {
    fields("GeneratorsTag", GeneratorsTag);
    fields("LayoutGroup", LayoutGroup);
    fields("GeneratorGridItemPrefab", GeneratorGridItemPrefab);
    fields.Operation("ChangePurchaseAmount", this, &GeneratorDialog::ChangePurchaseAmount);
}

void GeneratorDialog::OnEnable() {
    WhileEnabled(DependencyManager::OnEverythingLoaded, &GeneratorDialog::PopulateGenerators);
}

void GeneratorDialog::PopulateGenerators() {
    if (!LayoutGroup || !GeneratorGridItemPrefab) return;

    const GeneratorManager& rules = *GeneratorManager::Instance();
    for (const auto& generator :
         GeneratorsTag.empty() ? rules.GetGenerators() : rules.GetGeneratorsWithTag(GeneratorsTag)) {
        const GameObject* row = Instantiate(GeneratorGridItemPrefab, &LayoutGroup->Owner());
        if (row != nullptr) Ref(row->Get<GeneratorGridItem>())->PopulateGeneratorGridItem(generator);
    }
    // Once, after the loop, so that the layout is computed with all rows present.
    LayoutGroup->Rebuild();
}

void GeneratorDialog::ChangePurchaseAmount() {
    // Starts at index 0, a quantity of 1, so the first press selects 10. From the last of the
    // eight entries, (7 + 1) % 8 leads back to 1.
    quantityIndex_ = (quantityIndex_ + 1) % Quantities.size();
    OnPurchaseQuantityChanged.Raise(Quantities[quantityIndex_]);
}

void PurchaseAmountLabel::OnEnable() {
    WhileEnabled(GeneratorDialog::OnPurchaseQuantityChanged, &PurchaseAmountLabel::UpdateLabel);
}

void PurchaseAmountLabel::UpdateLabel(int amount) {
    const Ref label = Owner().Get<Text>();
    // Both affordable codes share one text; they differ only in whether the next rank limits them.
    if (amount == GeneratorDialog::MAX_POSSIBLE || amount == GeneratorDialog::MAX_RANK) {
        label->SetText(Localization::Get("GeneratorsDialogButton_HireMax"));
    } else if (amount == GeneratorDialog::NEXT_RANK) {
        label->SetText(Localization::Get("GeneratorsDialogButton_HireNextRank"));
    } else {
        label->SetText(Localization::Format("GeneratorsDialogButton_Hire", amount));
    }
}

}  // namespace TalwickSdk
