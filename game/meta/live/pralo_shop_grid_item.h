// A shop cell that also says what the item holds, how many are left, and why it cannot be had.
#pragma once

#include "game/prelude.h"
#include "sdk/live/shop/shop_grid_item.h"

namespace Engine {
class Button;
}

class PraloShopGridItem : public ShopGridItem {
public:
    /// Shows the text "ShopItemContents_<id>".
    Ref<Text> ContentsLabel;
    /// Holds AmountLabel, and shows while there is a limited stock. Optional.
    Ref<GameObject> StockBadge;
    Ref<Button> BuyButton;

    void Describe(Fields& fields) override;

protected:
    void SetTitleLabel() override;
    void InitializeAmount() override;
    void InitializeCost() override;
    void InitializeTimer() override;
    void ShowNotEnoughCurrency() override;
};
