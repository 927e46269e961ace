/*
 * Mirrors the purchase that SandboxStore holds open and passes the player's answer back to it.
 * Refresh decides what is visible, and SetShown keeps the shared PanelsManager::SheetsAbove count
 * in step.
 */
#include "sdk/live/shop/sandbox_store_sheet.h"

#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "platform/store/sandbox_store.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/panels/panels_manager.h"

namespace TalwickSdk {

using Platform::SandboxStore;

void SandboxStoreSheet::Describe(Fields& fields) {
    fields("Sheet", Sheet);
    fields("ProductLabel", ProductLabel);
    fields("PriceLabel", PriceLabel);
    fields.Operation("Approve", this, &SandboxStoreSheet::Approve);
    fields.Operation("Cancel", this, &SandboxStoreSheet::Cancel);
}

void SandboxStoreSheet::OnEnable() {
    WhileEnabled(SandboxStore::OnPromptChanged, &SandboxStoreSheet::Refresh);
    // A prompt raised before this was enabled sent its event unheard, so the state is read once
    // here.
    Refresh();
}

void SandboxStoreSheet::OnDisable() {
    SetShown(false);
}

void SandboxStoreSheet::OnLateUpdate() {
    if (shown_ && Input::WasKeyPressed(Key::Back)) Cancel();
}

void SandboxStoreSheet::Refresh() {
    const SandboxStore* store = SandboxStore::Installed();
    const auto product = store != nullptr ? store->AwaitingApproval() : std::nullopt;
    Sheet->SetActive(product.has_value());
    SetShown(product.has_value());
    if (!product) return;
    ProductLabel->SetText(Localization::Get("ShopItemTitle_" + product->Id));
    PriceLabel->SetText(product->PriceText);
}

void SandboxStoreSheet::SetShown(bool shown) {
    // Only a change may touch the shared count: a prompt takes it from 0 to 1, a second refresh
    // leaves it at 1, and disabling brings it back to 0. Without this test OnDisable would
    // subtract for a sheet that was not up.
    if (shown == shown_) return;
    shown_ = shown;
    PanelsManager::SheetsAbove += shown ? 1 : -1;
}

void SandboxStoreSheet::Approve() {
    if (SandboxStore* store = SandboxStore::Installed()) store->Approve();
}

void SandboxStoreSheet::Cancel() {
    if (SandboxStore* store = SandboxStore::Installed()) store->Cancel();
}

}  // namespace TalwickSdk
