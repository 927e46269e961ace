/*
 * Keeps one placement's section views in line with the shop. Populate subscribes and makes the
 * shop refresh, and the event from that leads to Refresh, which returns the old views and takes
 * new ones. ShopDialog chooses when to populate and rebuilds its layout after a refresh.
 */
#include "sdk/live/shop/shop_placement.h"

#include "engine/core/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/live/shop/shop_manager.h"
#include "sdk/live/shop/shop_sections.h"
#include "sdk/live/shop/shop_view_helpers.h"

namespace TalwickSdk {

void ShopPlacement::Describe(Fields& fields) {
    fields("Placement", Placement);
    fields("SectionParent", SectionParent);
}

void ShopPlacement::Populate(ObjectPool* pool) {
    // An active subscription means already populated, so both of ShopDialog's routes may end here.
    if (refreshes_.IsActive()) return;
    refreshes_ = WhileAlive(ShopManager::OnShopRefreshed, &ShopPlacement::Refresh);
    pool_ = pool;
    // The subscription and the pool must be set by now, because this raises the event that Refresh
    // answers, and Refresh reads both.
    ShopManager::Instance()->UpdateEnabledShop();
}

void ShopPlacement::Refresh() {
    if (!refreshes_.IsActive()) return;
    ReturnViews(*pool_, sections_);
    const ShopManager& shop = *ShopManager::Instance();
    for (const ShopSectionPtr& model : shop.GetShopSectionModelsForPlacement(Placement)) {
        if (shop.GetAllShopItemsForSection(model->Id).empty()) continue;
        auto* section = TakeView<ShopSection>(*pool_, model->PrefabName, SectionParent);
        if (section == nullptr) continue;
        if (!section->Initialize(model, pool_)) {
            // Only views in sections_ are returned by the next refresh, so one that refuses its
            // model has to go back now.
            pool_->PoolObject(&section->Owner());
            continue;
        }
        section->GetRect()->SetAnchoredPosition({});
        section->Owner().SetActive(true);
        sections_.emplace_back(section);
    }
}

void ShopDialog::Describe(Fields& fields) {
    ShopPlacement::Describe(fields);
    fields("Pool", Pool);
    fields("Layout", Layout);
}

void ShopDialog::OnEnable() {
    WhileEnabled(DependencyManager::OnEverythingLoaded, &ShopDialog::PopulateFromPool);
    // If the shop opened before the dialog was enabled, the event above may already have gone by.
    if (const auto shop = ShopManager::Instance(); shop && shop->IsOpen()) PopulateFromPool();
}

void ShopDialog::PopulateFromPool() {
    // A pool inside the dialog has not had its own start yet.
    if (!Pool->IsInited()) Pool->StartLoading();
    Populate(Pool);
}

void ShopDialog::Refresh() {
    ShopPlacement::Refresh();
    if (Layout) Layout->Rebuild();
}

}  // namespace TalwickSdk
