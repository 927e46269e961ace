// Grants units of a catalogue item, against a price if it has one. Bundles, droptables and gacha boxes
// open at once, to any depth; an item that contains itself ends with an error line.
#pragma once

#include <memory>
#include <string>

#include "sdk/economy/items/item_models.h"
#include "sdk/economy/transactions/transactions.h"

namespace TalwickSdk {

class ICost;

class ItemTransaction : public ITransaction {
public:
    /// The values of TransactionResultModel::Error.
    static inline const std::string UnknownItem = "Item doesn't exist.";
    static inline const std::string NotEnough = "not_enough";

    ItemTransaction() = default;
    ItemTransaction(std::shared_ptr<BaseItemModel> item, int amount, std::shared_ptr<ICost> cost = nullptr);

    std::string ItemName;
    int Amount = 0;
    std::shared_ptr<ICost> Cost;

    /// Looked up on first use and then kept. Null for an unknown name.
    const std::shared_ptr<BaseItemModel>& ItemModel();

    TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
    void SendTransactionEvent(const TransactionResultModel& resultModel, const std::string& origin) override;
    void Describe(Fields& fields) override;

protected:
    virtual TransactionResultModel ApplyByType(const BaseItemModel& item, const std::string& origin);
    virtual TransactionResultModel ApplyGachaItem(const GachaItemModel& gachaItem, int amount,
                                                  const std::string& origin, bool sendTransactionEvent);
    virtual TransactionResultModel ApplyDroptableItem(const DroptableItemModel& droptableItem, int amount,
                                                      const std::string& origin, bool sendTransactionEvent);
    virtual TransactionResultModel ApplyBundleItem(const BundleItemModel& bundleItem, int amount,
                                                   const std::string& origin, bool sendTransactionEvent);
    virtual TransactionResultModel ApplyBaseItem(const BaseItemModel& baseItem, int amount);
    /// Null when there is nothing to pull.
    virtual std::shared_ptr<DropableModel> PullFromDroptable(const Drops& items);
    /// Among the entries whose Value fits `currentValue`.
    virtual std::shared_ptr<GachableItemModel> PullFromGacha(const GachaEntries& items, int currentValue);

private:
    TransactionResultModel OpenGacha(const GachaItemModel& gachaItem, const std::string& origin);
    TransactionResultModel ApplyGachaEntry(const GachableItemModel& entry, const std::string& origin);

    std::shared_ptr<BaseItemModel> itemModel_;
};

}  // namespace TalwickSdk
