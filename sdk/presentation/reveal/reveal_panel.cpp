/*
 * Folds a transaction result into one entry per id, then runs the module chain that shows them.
 * Populate must finish the entries before ShowContent runs, since the chain's modules read them
 * while they initialize. ShowContent follows at once if the pool is ready, and otherwise when the
 * pool reports that it has loaded.
 */
#include "sdk/presentation/reveal/reveal_panel.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/foundation/formatters/text_format.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/pool/object_pool.h"
#include "sdk/presentation/reveal/sequential_modules.h"

namespace TalwickSdk {

namespace {

constexpr const char* NoResultWarning =
    "Unable to create reveal model. Null transaction result model parameter";

}  // namespace

void BaseRevealGridItem::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Amount", Amount);
}

void BaseRevealGridItem::Populate(const std::string& id, double value) {
    // The raw pair is stored before the virtual setters run, so an override can read it.
    id_ = id;
    value_ = value;
    SetName(id);
    SetAmount(TextFormat::Number(value));
}

void BaseRevealGridItem::SetName(const std::string& nameText) {
    if (!Name) return LogHelper::LogWarning("Unable to set name. Null inspector reference");
    Name->SetText(nameText);
}

void BaseRevealGridItem::SetAmount(const std::string& amountText) {
    if (!Amount) return LogHelper::LogWarning("Unable to set amount. Null inspector reference");
    Amount->SetText(amountText);
}

void RevealPanel::Describe(Fields& fields) {
    fields("Pool", Pool);
    fields("ModularBehaviorHandler", ModularBehaviorHandler);
    fields("PanelContent", PanelContent);
}

void RevealPanel::Populate(const TransactionResultModel* completeTransactionResultModel) {
    if (completeTransactionResultModel == nullptr) return LogHelper::LogWarning(NoResultWarning);
    if (PanelContent) {
        PanelContent->SetActive(false);
    } else {
        LogHelper::LogWarning(
            "Null reference to the panel content in the inspector for the RevealPanel. This can lead to an "
            "unwanted behavior");
    }
    // Cleared here and not in CacheRevealEntries, which calls itself for nested results and would
    // wipe what it had gathered.
    cachedRevealEntries_.clear();
    CacheRevealEntries(completeTransactionResultModel);

    if (Pool->IsInited()) return ShowContent();
    // A second Populate before the pool is ready replaces the first wait, so the chain runs once,
    // with the newer entries.
    poolLoaded_.Cancel();
    // Subscribed before loading starts, so that a load which finishes inside StartLoading is still
    // heard.
    poolLoaded_ = WhileAlive(Pool->OnFinishedLoading, &RevealPanel::ShowContent);
    Pool->StartLoading();
}

void RevealPanel::ShowContent() {
    // A later report from the pool must not start the chain again.
    poolLoaded_.Cancel();
    if (PanelContent) PanelContent->SetActive(true);
    ModularBehaviorHandler->Run();
}

void RevealPanel::CacheRevealEntries(const TransactionResultModel* transactionResultModel) {
    if (transactionResultModel == nullptr) return LogHelper::LogWarning(NoResultWarning);
    for (const auto& [key, amount] : transactionResultModel->Currencies) AddToEntry(key, amount);
    for (const auto& [key, amount] : transactionResultModel->Resources) AddToEntry(key, amount);
    for (const auto& item : transactionResultModel->Items) AddToEntry(item->Name, item->AmountRemaining);
    for (const auto& [key, value] : transactionResultModel->CustomResult) {
        // Values that do not read as a transaction result are skipped.
        if (const auto nested = value.AsRecord<TransactionResultModel>()) CacheRevealEntries(nested.get());
    }
}

void RevealPanel::AddToEntry(const std::string& id, double amount) {
    // Ids are matched across kinds and nesting: 50 gold among the currencies and 25 gold in a
    // nested result give one entry of 75, at the place of the first. A sum of 0 keeps its entry.
    const auto entry = std::ranges::find(cachedRevealEntries_, id, &RevealEntryModel::Id);
    if (entry != cachedRevealEntries_.end()) {
        entry->Amount += amount;
    } else {
        cachedRevealEntries_.push_back({id, amount});
    }
}

}  // namespace TalwickSdk
