// Configured grants: the rewards of tasks, levels, mails and shop items. They are shared records, and
// applying one does not change it. Items are granted by item_transaction.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/economy/transactions/transaction_result_model.h"

namespace TalwickSdk {

class ITransaction : public Described {
public:
    /// `origin` names the action that grants, for analytics.
    virtual TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) = 0;
    /// Counters, flags and composites have no event of their own.
    virtual void SendTransactionEvent(const TransactionResultModel& /*result*/,
                                      const std::string& /*origin*/) {}
};

class CurrencyTransaction : public ITransaction {
public:
    CurrencyTransaction() = default;
    CurrencyTransaction(std::string currencyKey, int amount)
        : CurrencyKey(std::move(currencyKey)), Amount(amount) {}

    std::string CurrencyKey;
    int Amount = 0;

    TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
    void SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) override;
    void Describe(Fields& fields) override;
};

/// Writes the idle record into the player data at once.
class ResourceTransaction : public ITransaction {
public:
    ResourceTransaction() = default;
    ResourceTransaction(std::string resourceKey, double amount)
        : ResourceKey(std::move(resourceKey)), Amount(amount) {}

    std::string ResourceKey;
    double Amount = 0;

    TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
    void SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) override;
    void Describe(Fields& fields) override;
};

class SetCounterTransaction : public ITransaction {
public:
    std::string Key;
    int Value = 0;
    bool Increment = false;

    TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
    void Describe(Fields& fields) override;
};

class SetFlagTransaction : public ITransaction {
public:
    std::string Key;
    bool Value = false;

    TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
    void Describe(Fields& fields) override;
};

/// Applies every member, whatever the others answer. Their results are not merged: see CustomResult.
class CompositeTransaction : public ITransaction {
public:
    std::vector<std::shared_ptr<ITransaction>> Transactions;

    TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
    void Describe(Fields& fields) override;
};

}  // namespace TalwickSdk
