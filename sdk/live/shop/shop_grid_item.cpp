/*
 * Binds a shop item to a cell and turns a press of its button into a purchase through ShopManager.
 * InitializeShopGridItem has to run first, as it fetches the item and the stock entry that the
 * other steps read. Purchase then checks stock and funds, DoPurchase hands over to the manager,
 * and the outcome comes back as one of two events.
 */
#include "sdk/live/shop/shop_grid_item.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/live/shop/shop_manager.h"
#include "sdk/live/shop/shop_view_helpers.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace TalwickSdk {

void ShopGridItem::Describe(Fields& fields) {
    fields("AnalyticsOrigin", AnalyticsOrigin);
    fields("NumberFormatterName", NumberFormatterName);
    fields("TitleLabel", TitleLabel);
    fields("AmountLabel", AmountLabel);
    fields("CostLabel", CostLabel);
    fields("ItemImage", ItemImage);
    fields("Timer", Timer);
    fields("TimerLabel", TimerLabel);
    fields.Operation("Purchase", this, &ShopGridItem::Purchase);
}

void ShopGridItem::OnEnable() {
    WhileEnabled(Localization::onLocalize, &ShopGridItem::SetTitleLabel);
}

void ShopGridItem::InitializeShopGridItem(ShopItemPtr item) {
    shopItemModel_ = std::move(item);
    ShopManager& shop = *ShopManager::Instance();
    playerShopItemModel_ = shop.GetPlayerShopItemModel(shopItemModel_->Id);
    // An item with Amount 0 gets no new entry, and without one IsSoldOut is false. With Amount 5
    // and no entry yet, one holding 5 is added and saved.
    if (!playerShopItemModel_ && shopItemModel_->Amount > 0) {
        playerShopItemModel_ = shop.AddPlayerShopItemModel(shopItemModel_->Id, shopItemModel_->Amount);
    }
    SetTitleLabel();
    SetItemImage();
    InitializeAmount();
    InitializeCost();
    InitializeTimer();
}

void ShopGridItem::SetTitleLabel() {
    // The language can change before the cell has been given an item, since OnEnable subscribes
    // without waiting for one.
    if (TitleLabel && shopItemModel_)
        TitleLabel->SetText(Localization::Get("ShopItemTitle_" + shopItemModel_->Id));
}

void ShopGridItem::SetItemImage() {
    SpriteManager::ShowMapped(ItemImage, "ShopIcon_" + shopItemModel_->Id);
}

void ShopGridItem::InitializeAmount() {
    if (!AmountLabel) return;
    // Written even without an entry, because a pooled cell may still show the number of its last
    // item.
    AmountLabel->SetText(playerShopItemModel_ ? FormatHelper::Instance()->FormatNumber(
                                                    playerShopItemModel_->Amount, NumberFormatterName)
                                              : "");
}

void ShopGridItem::InitializeCost() {
    if (CostLabel) CostLabel->SetText(FormatHelper::Instance()->FormatCost(shopItemModel_->Cost.get()));
}

void ShopGridItem::InitializeTimer() {
    ShowCountdown(shopItemModel_->Timer.get(), Timer, TimerLabel, Guarded([this] { EndedTimer(); }));
}

void ShopGridItem::EndedTimer() {
    // Only hides the countdown; the refill itself is the work of ShopManager::UpdateTimers.
    if (Timer) Timer->SetActive(false);
}

void ShopGridItem::Purchase() {
    if (!shopItemModel_ || IsSoldOut()) return;
    const ICost* cost = shopItemModel_->Cost.get();
    if (cost != nullptr && !cost->HasEnough()) return ShowNotEnoughCurrency();
    // Free items and real money skip the confirmation. Other costs go through
    // ShowConfirmationPopup, which buys at once unless a subclass overrides it.
    if (cost == nullptr || cost->IsIAP()) return DoPurchase();
    ShowConfirmationPopup();
}

void ShopGridItem::ShowNotEnoughCurrency() {
    LogHelper::LogSdk("Not enough currrency to purchase " + shopItemModel_->ItemName);
}

void ShopGridItem::DoPurchase() {
    // The item is captured by value, here and below, because the cell may show another by the time
    // the answer arrives, and the event must still name the one that was asked for.
    const auto succeeded = [this, item = shopItemModel_](const TransactionResultModel& result) {
        LogHelper::LogSdk("Successfully purchased shop item: " + result.ToString());
        SuccessfulPurchase.Raise(item, result);
    };
    const auto failed = [this, item = shopItemModel_](const std::string& error) {
        LogHelper::Log(fmt::format("Error {} when trying to purchase {}", error, item->Id));
        UnsuccessfulPurchase.Raise(item, error);
    };
    ShopManager::Instance()->PurchaseShopItem(shopItemModel_, AnalyticsOrigin, Guarded(succeeded),
                                              Guarded(failed));
}

}  // namespace TalwickSdk
