// An item grant whose droptables, at any depth, only pull what can drop at the moment. It does not open
// gacha boxes.
#pragma once

#include <memory>
#include <string>

#include "game/prelude.h"
#include "sdk/economy/transactions/item_transaction.h"

class PraloItemTransaction : public ItemTransaction {
public:
    using ItemTransaction::ItemTransaction;

protected:
    TransactionResultModel ApplyByType(const BaseItemModel& item, const std::string& origin) override;
    TransactionResultModel ApplyDroptableItem(const DroptableItemModel& droptableItem, int amount,
                                              const std::string& origin, bool sendTransactionEvent) override;
    TransactionResultModel ApplyBundleItem(const BundleItemModel& bundleItem, int amount,
                                           const std::string& origin, bool sendTransactionEvent) override;
    std::shared_ptr<DropableModel> PullFromDroptable(const Drops& items) override;
};
