// Shows what a grant produced: the panel folds a transaction result into one entry per id and plays its chain
// of modules. Closing it is left to its buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace Engine {
class Text;
}

namespace TalwickSdk {

class ObjectPool;
class SequentialModularBehaviorHandler;
class TransactionResultModel;

struct RevealEntryModel {
    /// A currency key, resource key or item name.
    std::string Id;
    double Amount = 0;
};

/// Shows one entry as its raw id and number; a subclass adds names, icons and formats.
class BaseRevealGridItem : public Component {
public:
    Ref<Text> Name;
    Ref<Text> Amount;

    void Describe(Fields& fields) override;

    virtual void Populate(const std::string& id, double value);

protected:
    virtual void SetName(const std::string& nameText);
    virtual void SetAmount(const std::string& amountText);

    std::string id_;
    double value_ = 0;
};

class RevealPanel : public Component {
public:
    /// Of the grid items.
    Ref<ObjectPool> Pool;
    Ref<SequentialModularBehaviorHandler> ModularBehaviorHandler;
    /// Hidden until the pool has loaded.
    Ref<GameObject> PanelContent;

    void Describe(Fields& fields) override;

    virtual void Populate(const TransactionResultModel* completeTransactionResultModel);
    /// In the order in which their ids first came up.
    const std::vector<RevealEntryModel>& GetCachedRevealEntries() const { return cachedRevealEntries_; }

protected:
    virtual void CacheRevealEntries(const TransactionResultModel* transactionResultModel);
    void AddToEntry(const std::string& id, double amount);

private:
    void ShowContent();

    std::vector<RevealEntryModel> cachedRevealEntries_;
    Subscription poolLoaded_;
};

}  // namespace TalwickSdk
