// The cell that shows one shop item and sells it. It is pooled, so it shows another after every refresh.
// Every label, image and timer is optional.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/live/shop/shop_models.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TalwickSdk {

class TimerLabel;

class ShopGridItem : public Component {
public:
    std::string AnalyticsOrigin;
    std::string NumberFormatterName = "default";
    Ref<Text> TitleLabel;
    /// The stock.
    Ref<Text> AmountLabel;
    Ref<Text> CostLabel;
    Ref<Image> ItemImage;
    Ref<GameObject> Timer;
    Ref<TalwickSdk::TimerLabel> TimerLabel;

    Event<ShopItemPtr, TransactionResultModel> SuccessfulPurchase;
    Event<ShopItemPtr, std::string> UnsuccessfulPurchase;

    void Describe(Fields& fields) override;

    virtual void InitializeShopGridItem(ShopItemPtr item);
    /// For the buy button.
    virtual void Purchase();

protected:
    void OnEnable() override;

    virtual void SetItemImage();
    virtual void SetTitleLabel();
    virtual void InitializeAmount();
    virtual void InitializeCost();
    virtual void InitializeTimer();
    virtual void EndedTimer();
    virtual void DoPurchase();
    /// A subclass may ask first. The store asks by itself, so real money does not come here.
    virtual void ShowConfirmationPopup() { DoPurchase(); }
    virtual void ShowNotEnoughCurrency();

    bool IsSoldOut() const { return playerShopItemModel_ && playerShopItemModel_->Amount <= 0; }

    ShopItemPtr shopItemModel_;
    /// Null for an item without a limit.
    std::shared_ptr<PlayerShopItemModel> playerShopItemModel_;
};

}  // namespace TalwickSdk
