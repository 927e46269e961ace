#include "game/meta/live/pralo_shop_grid_item.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/sprites/sprite_manager.h"

void PraloShopGridItem::Describe(Fields& fields) {
    ShopGridItem::Describe(fields);
    fields("ContentsLabel", ContentsLabel);
    fields("StockBadge", StockBadge);
    fields("BuyButton", BuyButton);
}

void PraloShopGridItem::SetTitleLabel() {
    ShopGridItem::SetTitleLabel();
    if (shopItemModel_) ContentsLabel->SetText(Localization::Get("ShopItemContents_" + shopItemModel_->Id));
}

void PraloShopGridItem::InitializeAmount() {
    ShopGridItem::InitializeAmount();
    if (StockBadge) StockBadge->SetActive(playerShopItemModel_ && !IsSoldOut());
}

void PraloShopGridItem::InitializeCost() {
    ShopGridItem::InitializeCost();
    const ICost* cost = shopItemModel_->Cost.get();
    if (IsSoldOut())
        CostLabel->SetText(Localization::Get(cost != nullptr ? "Shop_SoldOut" : "Shop_Collected"));

    // One that is too dear still takes the tap, in order to answer it.
    const char* look = cost == nullptr ? "ui_button_gold" : "ui_button_mint";
    if (cost != nullptr && !cost->HasEnough()) look = "ui_button_grey";
    SpriteManager::ShowMapped(BuyButton->Owner().Get<Image>(), look);
    BuyButton->SetInteractable(!IsSoldOut());
}

// Beside "Free", a countdown reads as a wait for what can be had now. Once the gift is collected, it says
// when the next one comes.
void PraloShopGridItem::InitializeTimer() {
    ShopGridItem::InitializeTimer();
    if (Timer && !shopItemModel_->Cost && !IsSoldOut()) Timer->SetActive(false);
}

void PraloShopGridItem::ShowNotEnoughCurrency() {
    ShopGridItem::ShowNotEnoughCurrency();
    AudioManager::Play("denied");
    Tween::CompleteAll(&CostLabel->GetTransform());
    Tween::PunchScale(CostLabel->GetTransform(), {0.25F, 0.25F}, 0.3F);
}
