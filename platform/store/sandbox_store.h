// A store for development, in which no money changes hands. Every purchase waits for somebody to approve
// or cancel it. Its ledger is a save file of its own, so that, like a real store's, it outlives a killed
// game. A subscription lasts thirty days and does not renew.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "platform/storage/save_file.h"
#include "platform/store/store.h"

namespace Engine {
class Fields;
}

namespace Platform {

class SandboxStore final : public StoreClient {
public:
    static constexpr std::int64_t SubscriptionSeconds = std::int64_t{30} * 86'400;

    struct Charge {
        std::string ProductId;
        std::string TransactionId;
        bool Confirmed = false;
        /// Of a subscription, in Unix seconds.
        std::int64_t Expiry = 0;

        void Describe(Engine::Fields& fields);
    };

    /// Raised when AwaitingApproval changes.
    static inline Engine::Event<> OnPromptChanged;

    SandboxStore();

    /// Null unless the run's store is a sandbox.
    static SandboxStore* Installed();

    void Connect(std::vector<ProductDefinition> products, std::weak_ptr<StoreListener> listener) override;
    std::vector<Product> Products() const override;
    void Purchase(const std::string& productId) override { ChangeSubscription({}, productId); }
    void ChangeSubscription(const std::string& oldId, const std::string& newId) override;
    void Confirm(const std::string& transactionId) override;

    std::optional<Product> AwaitingApproval() const;
    /// These do nothing while no purchase waits. A charge that cannot be recorded is declined.
    void Approve();
    void Cancel();

    /// Oldest first.
    const std::vector<Charge>& Charges() const { return charges_; }

private:
    struct Request {
        ProductDefinition Definition;
        std::string ReplacedId;
    };

    Product StateOf(const ProductDefinition& definition) const;
    std::optional<Request> TakeRequest();
    /// False, with nothing changed, when the ledger cannot be written.
    bool Record(std::vector<Charge> charges);
    void Deliver(const Charge& charge) const;
    void Fail(const std::string& productId, PurchaseFailure reason) const;
    void Tell(std::function<void(StoreListener&)> news) const;

    SaveFile ledger_;
    std::vector<Charge> charges_;
    std::vector<ProductDefinition> products_;
    std::weak_ptr<StoreListener> listener_;
    std::optional<Request> request_;
};

}  // namespace Platform
