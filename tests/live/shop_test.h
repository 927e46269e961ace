// A shop with a small catalogue, on the SDK alone and a sandbox store.
#pragma once

#include "platform/store/sandbox_store.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/live/shop/shop_manager.h"
#include "tests/support/sdk_test.h"

// Open builds the shop, Buy starts a purchase and leaves its result in outcome_, and the static
// helpers read the live managers, so they need Open first. After a restart Open has to be called
// again.
class ShopTest : public SdkTest {
protected:
    // The entries serve different cases. "ghost" names an item that does not exist, and "mixed"
    // hides real money inside a composite cost. "pack" and "twin" share one SKU, and "silver" and
    // "gold" are two subscriptions to the same item. The section "paid" is named by items only and
    // is not among the sections. Stocked items without a cost are free.
    static constexpr std::string_view TitleData = R"({
      "items": [
        {"$type": "BundleItemModel", "ItemName": "gems", "Items": [{"$type": "DropableCurrencyModel", "CurrencyKey": "hard", "Amount": 100}]},
        {"ItemName": "cake", "IsStackable": true},
        {"$type": "SubscriptionItemModel", "ItemName": "club", "Frequency": "Daily", "Items": [{"$type": "DropableCurrencyModel", "CurrencyKey": "hard", "Amount": 7}]}
      ],
      "shop": {
        "ShopSections": [
          {"Id": "counter", "Placement": "Shop"},
          {"Id": "shelf", "Placement": "Shop", "Timer": {"$type": "PurchaseSectionShopTimer", "SectionId": "shelf", "Duration": 500}}
        ],
        "ShopItems": [
          {"Id": "daily", "SectionId": "counter", "ItemName": "cake", "Amount": 1, "Timer": {"$type": "DaytimeShopTimer", "StartingTime": "2020-05-05 09:00:00", "Duration": 86400}},
          {"Id": "crate", "SectionId": "counter", "ItemName": "cake", "Amount": 1, "Timer": {"$type": "ShopTimer", "Duration": 3600}},
          {"Id": "broken", "SectionId": "counter", "ItemName": "cake", "Amount": 1, "Timer": {"$type": "DaytimeShopTimer", "Duration": 0}},
          {"Id": "three", "SectionId": "counter", "ItemName": "cake", "Amount": 3, "Timer": {"$type": "PurchaseItemShopTimer", "ItemId": "three", "Duration": 7200}},
          {"Id": "slice", "SectionId": "shelf", "ItemName": "cake", "Amount": 2, "Cost": {"$type": "CurrencyCost", "CurrencyKey": "hard", "Amount": 10}},
          {"Id": "ghost", "ItemName": "nothing"},
          {"Id": "mixed", "ItemName": "cake", "Cost": {"$type": "CompositeCost", "Costs": [{"$type": "RealMoneyCost", "GoogleSKU": "m"}]}},
          {"Id": "pack", "SectionId": "paid", "ItemName": "gems", "Cost": {"$type": "RealMoneyCost", "GoogleSKU": "p", "RealMoneyValue": 199}},
          {"Id": "twin", "SectionId": "paid", "ItemName": "cake", "Cost": {"$type": "RealMoneyCost", "GoogleSKU": "p"}},
          {"Id": "silver", "SectionId": "paid", "ItemName": "club", "Cost": {"$type": "RealMoneyCost", "GoogleSKU": "s", "ProductType": "Subscription"}},
          {"Id": "gold", "SectionId": "paid", "ItemName": "club", "Cost": {"$type": "RealMoneyCost", "GoogleSKU": "g", "ProductType": "Subscription"}}
        ]
      }
    })";

    void Open(bool withStore = true) {
        StartSdk(TitleData);
        // In place before the shop manager loads. The charges outlast the new instance, which lets
        // a test count them across a restart.
        if (withStore) Platform::Store::Install(std::make_shared<Platform::SandboxStore>());
        // Items come first, since the shop's entries refer to them by name.
        Load<TalwickSdk::ItemsManager>();
        Load<TalwickSdk::ShopManager>();
    }

    static TalwickSdk::ShopManager& Shop() { return *TalwickSdk::ShopManager::Instance(); }
    // Needs an Open with a store.
    static Platform::SandboxStore& Sandbox() { return *Platform::SandboxStore::Installed(); }

    /// Leaves "success" or the error in outcome_.
    void Buy(const std::string& id) {
        // A purchase that waits for the store has no answer yet; outcome_ is then empty and does
        // not show the result of the purchase before.
        outcome_.clear();
        Shop().PurchaseShopItem(
            Shop().GetShopItemModel(id), "test", [this](const auto& /*result*/) { outcome_ = "success"; },
            [this](const std::string& error) { outcome_ = error; });
    }

    static int Gems() { return Player().GetCurrencyBalance("hard", "MainGame"); }
    static int Cakes() { return Player().GetItemBalance("cake", "MainGame"); }

    // In the catalogue's order. What is not offered at the moment, such as a subscription already
    // held, is left out.
    static std::vector<std::string> OnSale(const std::string& section) {
        std::vector<std::string> ids;
        for (const auto& item : Shop().GetAllShopItemsForSection(section)) ids.push_back(item->Id);
        return ids;
    }

    // "success", the error text, or empty while the purchase is still open.
    std::string outcome_;
};
