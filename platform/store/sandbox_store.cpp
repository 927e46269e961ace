/*
 * Plays the part of a store, with its charges kept in a save file. A purchase passes the checks in
 * ChangeSubscription and waits in request_ until Approve or Cancel takes it out. Approve records
 * the charge before delivering it, and Connect delivers it again as long as Confirm has not marked
 * it. charges_ holds what was last read or successfully written, so changes to it go through
 * Record. Answers to the listener are posted through Tell.
 */
#include "platform/store/sandbox_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace Platform {
namespace {

// Charges already on disk are found by this file name and key; changing either starts with an
// empty ledger.
constexpr const char* LedgerName = "sandbox_store";
constexpr const char* ChargesKey = "Charges";

std::int64_t Now() {
    return static_cast<std::int64_t>(Engine::Time::Utc());
}

}  // namespace

void SandboxStore::Charge::Describe(Engine::Fields& fields) {
    fields("ProductId", ProductId);
    fields("TransactionId", TransactionId);
    fields("Confirmed", Confirmed);
    fields("Expiry", Expiry);
}

SandboxStore::SandboxStore() : ledger_(SaveFile::Open(LedgerName)) {
    try {
        // The assignment comes after parsing and conversion have both succeeded, so an unreadable
        // ledger leaves charges_ empty rather than half filled.
        charges_ =
            Engine::FromJson<std::vector<Charge>>(Engine::Json::Parse(ledger_.LoadText(ChargesKey, "[]")));
    } catch (const Engine::JsonError& error) {
        Engine::Log::Warning("The sandbox store's ledger cannot be read: {}", error.what());
    }
}

SandboxStore* SandboxStore::Installed() {
    // The cast gives null both for a missing client and for a store of another kind.
    return dynamic_cast<SandboxStore*>(Store::Client());
}

void SandboxStore::Connect(std::vector<ProductDefinition> products, std::weak_ptr<StoreListener> listener) {
    products_ = std::move(products);
    listener_ = std::move(listener);
    if (products_.empty()) {
        return Tell([](StoreListener& game) { game.OnConnectFailed(ConnectFailure::NoProductsAvailable); });
    }
    Tell(&StoreListener::OnConnected);
    for (const Charge& charge : charges_) {
        if (!charge.Confirmed) Deliver(charge);
    }
}

std::vector<Product> SandboxStore::Products() const {
    std::vector<Product> products;
    products.reserve(products_.size());
    for (const ProductDefinition& definition : products_) products.push_back(StateOf(definition));
    return products;
}

Product SandboxStore::StateOf(const ProductDefinition& definition) const {
    // 499 cents becomes $4.99, and 5 cents becomes $0.05 through the two-digit padding.
    const int cents = definition.ListPriceCents;
    Product product{.Id = definition.Id,
                    .Sku = definition.GoogleSku,
                    .Type = definition.Type,
                    .Available = true,
                    .PriceText = fmt::format("${}.{:02}", cents / 100, cents % 100)};
    for (const Charge& charge : charges_) {
        if (charge.ProductId != definition.Id) continue;
        // An unconfirmed charge counts as a receipt whatever the type. Once confirmed, a
        // non-consumable stays owned, while a consumable can be bought again.
        if (!charge.Confirmed || definition.Type == ProductType::NonConsumable) product.HasReceipt = true;
        // Charges other than subscriptions have Expiry 0 and stop here, as do subscriptions that
        // were replaced or have run out.
        if (charge.Expiry <= Now()) continue;
        product.HasReceipt = true;
        product.Subscription = {
            .Expired = false, .RemainingSeconds = charge.Expiry - Now(), .Expiry = charge.Expiry};
    }
    return product;
}

void SandboxStore::ChangeSubscription(const std::string& oldId, const std::string& newId) {
    const auto definition = std::ranges::find(products_, newId, &ProductDefinition::Id);
    if (definition == products_.end()) return Fail(newId, PurchaseFailure::ProductUnavailable);
    if (request_) return Fail(newId, PurchaseFailure::ExistingPurchasePending);
    if (StateOf(*definition).HasReceipt) return Fail(newId, PurchaseFailure::DuplicateTransaction);
    // The definition is copied, so a later Connect may replace products_ while the purchase waits.
    request_ = {*definition, oldId};
    OnPromptChanged.Raise();
}

std::optional<Product> SandboxStore::AwaitingApproval() const {
    if (!request_) return std::nullopt;
    return StateOf(request_->Definition);
}

std::optional<SandboxStore::Request> SandboxStore::TakeRequest() {
    // Emptied before the event is raised, so a handler that asks AwaitingApproval sees no
    // purchase, and a second Approve finds nothing to charge.
    auto request = std::exchange(request_, std::nullopt);
    OnPromptChanged.Raise();
    return request;
}

void SandboxStore::Approve() {
    const auto request = TakeRequest();
    if (!request) return;
    const ProductDefinition& product = request->Definition;
    // Ending the old subscription and adding the new charge happen on one copy and reach the disk
    // in one write, so a failure leaves the old subscription running. The id uses the count before
    // the new charge: with three charges at second 1700000000 it is sandbox-1700000000-3.
    std::vector<Charge> charges = charges_;
    for (Charge& charge : charges) {
        if (charge.ProductId == request->ReplacedId) charge.Expiry = 0;
    }
    // With the time in it, an id stays unique when the ledger is deleted and the player's save is not.
    charges.push_back(
        {.ProductId = product.Id,
         .TransactionId = fmt::format("sandbox-{}-{}", Now(), charges.size()),
         .Expiry = product.Type == ProductType::Subscription ? Now() + SubscriptionSeconds : 0});
    if (!Record(std::move(charges))) return Fail(product.Id, PurchaseFailure::PaymentDeclined);
    Deliver(charges_.back());
}

void SandboxStore::Cancel() {
    if (const auto request = TakeRequest()) Fail(request->Definition.Id, PurchaseFailure::UserCancelled);
}

void SandboxStore::Confirm(const std::string& transactionId) {
    std::vector<Charge> charges = charges_;
    const auto charge = std::ranges::find(charges, transactionId, &Charge::TransactionId);
    if (charge == charges.end()) return;
    charge->Confirmed = true;
    // If this write fails, the charge stays unconfirmed in charges_ and the next connection
    // delivers it again.
    Record(std::move(charges));
}

// charges_ is replaced only after the sync succeeds. After a failure ledger_ still holds the
// rejected text, but the next call starts from charges_ and stores over it before syncing.
bool SandboxStore::Record(std::vector<Charge> charges) {
    ledger_.StoreText(ChargesKey, Engine::ToJson(charges).Dump());
    if (const WriteResult written = ledger_.Sync(); !written) {
        Engine::Log::Warning("The sandbox store's ledger cannot be written: {}", written.Error);
        return false;
    }
    charges_ = std::move(charges);
    return true;
}

void SandboxStore::Deliver(const Charge& charge) const {
    // The strings are copied into the task because charges_ may have been replaced by the time it
    // runs.
    Tell([purchase = StorePurchase{charge.ProductId, charge.TransactionId, "sandbox"}](StoreListener& game) {
        game.OnPurchase(purchase);
    });
}

void SandboxStore::Fail(const std::string& productId, PurchaseFailure reason) const {
    Tell([productId, reason](StoreListener& game) { game.OnPurchaseFailed(productId, reason); });
}

void SandboxStore::Tell(std::function<void(StoreListener&)> news) const {
    // The task holds its own weak pointer and not the store, so it can outlive the store, and news
    // for a listener that is gone by then is dropped.
    Engine::Dispatcher().Post([listener = listener_, news = std::move(news)] {
        if (const auto game = listener.lock()) news(*game);
    });
}

}  // namespace Platform
