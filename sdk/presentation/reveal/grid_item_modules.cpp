/*
 * Turns the panel's reveal entries into grid items and shows them, either one at a time or all in
 * a grid. CacheGridItemsToReveal builds its list in Initialize, and the two showing modules copy
 * that list in their own Initialize, so it has to stand before them in the chain. The modules
 * share the same item objects, and each Begin moves them under its own container. The showing
 * modules animate scale through a stored Sequence, which the button handlers resume or complete.
 */
#include "sdk/presentation/reveal/grid_item_modules.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/layouts.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/pool/object_pool.h"
#include "sdk/presentation/reveal/reveal_panel.h"

namespace TalwickSdk {

namespace {

void ShowButton(const Button* button, bool shown) {
    if (button != nullptr) button->Owner().SetActive(shown);
}

// Making each item the last child in turn leaves them in list order, even if some were already in
// the container. Scale 0 is the start from which the showing modules grow them to 1.
void PlaceUnseen(GameObject& item, GameObject* container) {
    item.SetParent(container, false);
    item.SetAsLastSibling();
    item.GetTransform().SetLocalScale(0);
}

}  // namespace

void CacheGridItemsToReveal::Describe(Fields& fields) {
    fields("DefaultContainer", DefaultContainer);
    fields("TemplateAssetKey", TemplateAssetKey);
    fields("RevealPanel", RevealPanel);
}

bool CacheGridItemsToReveal::Initialize() {
    if (!DefaultContainer) {
        LogHelper::LogError(
            "Unable to initialize BaseSequentialModularBehavior. Missing inspector reference for the default "
            "grid item container");
        return false;
    }
    DefaultContainer->SetActive(false);
    if (!RevealPanel) {
        LogHelper::LogError(
            "Unable to initialize BaseSequentialModularBehavior. Missing inspector reference for the "
            "RevealPanel");
        return false;
    }
    // The list is rebuilt for each run while the cache is kept: after a run with ids A and B, a
    // run with B and C reuses B, makes C and leaves A out.
    gridItemsToUse_.clear();
    for (const RevealEntryModel& entry : RevealPanel->GetCachedRevealEntries()) {
        BaseRevealGridItem* item = ItemFor(entry.Id);
        // An entry that gets no item is left out; the chain still runs with the rest.
        if (item == nullptr) continue;
        gridItemsToUse_.emplace_back(item);
        item->Populate(entry.Id, entry.Amount);
    }
    return true;
}

BaseRevealGridItem* CacheGridItemsToReveal::ItemFor(const std::string& id) {
    // An empty reference in the cache counts as missing, so a new item is made and takes its place
    // under the same id.
    if (const auto cached = ValueOr(allRevealGridItemsCache_, id)) return cached;
    GameObject* instance = RevealPanel->Pool->GetObjectForType(TemplateAssetKey, DefaultContainer);
    if (instance == nullptr) {
        LogHelper::LogWarning(
            fmt::format("Unable to cache reveal grid item. Fail trying to instantiate grid item prefab '{}'",
                        TemplateAssetKey));
        return nullptr;
    }
    auto* item = instance->Get<BaseRevealGridItem>();
    if (item == nullptr) {
        LogHelper::LogWarning(
            "Unable to cache reveal grid item. RevealGridItem component not found in the prefab");
        instance->Destroy();
        return nullptr;
    }
    allRevealGridItemsCache_[id] = item;
    return item;
}

void CacheGridItemsToReveal::Begin() {
    if (!DefaultContainer) {
        return LogHelper::LogWarning(
            "Unable to set all grid items into the default container. Null inspector reference");
    }
    // Goes over the whole cache, not just this run's list, so that items an earlier run left in
    // the summary grid are taken out of it. The showing modules then fetch the ones they need.
    for (const auto& [id, item] : allRevealGridItemsCache_) {
        if (item) {
            item->Owner().SetParent(DefaultContainer, false);
        } else {
            LogHelper::LogWarning(
                "Unable to set all grid item into the default container. Null listed grid item");
        }
    }
}

void ShowGridItemsOneByOneByScaling::Describe(Fields& fields) {
    fields("SingleGridItemContainer", SingleGridItemContainer);
    fields("AnimationSpeed", AnimationSpeed);
    fields("InEaseAnimation", InEaseAnimation);
    fields("OutEaseAnimation", OutEaseAnimation);
    fields("SkipButton", SkipButton);
    fields("ContinueButton", ContinueButton);
    fields("CacheGridItemsToReveal", CacheGridItemsToReveal);
    fields.Operation("OnShowNextClick", this, &ShowGridItemsOneByOneByScaling::OnShowNextClick);
    fields.Operation("OnSkipClick", this, &ShowGridItemsOneByOneByScaling::OnSkipClick);
}

bool ShowGridItemsOneByOneByScaling::Initialize() {
    if (!CacheGridItemsToReveal) return false;
    gridItemsQueue_ = CacheGridItemsToReveal->GetRevealGridItems();
    // Hidden from here until Begin, so that neither button can be tapped while earlier modules
    // run.
    ShowButtons(false);
    return true;
}

void ShowGridItemsOneByOneByScaling::Begin() {
    // References may have emptied since Initialize took the copy, and the loops here and in
    // Execution use each one unchecked.
    std::erase(gridItemsQueue_, nullptr);
    for (const auto& item : gridItemsQueue_) {
        PlaceUnseen(item->Owner(), SingleGridItemContainer);
        item->Owner().SetActive(false);
        if (RectTransform* rect = item->GetRect()) {
            rect->SetAnchors(Vec2(0.5F), Vec2(0.5F));
            rect->SetAnchoredPosition({});
        }
    }
    ShowButtons(true);
}

void ShowGridItemsOneByOneByScaling::Execution() {
    sequence_ = Sequence(this);
    for (const auto& item : gridItemsQueue_) {
        GameObject* object = &item->Owner();
        // Each item adds five steps: switch on, grow to 1, pause, shrink to 0, switch off. The
        // pause holds the whole sequence until OnShowNextClick plays it again, so without a skip
        // three items need three taps, the last of which lets the module end. At the default 0.6
        // seconds they move for 3 times 2 times 0.6 = 3.6 seconds, besides the waiting.
        sequence_.AppendCallback(object->Guarded([object] { object->SetActive(true); }))
            .Append(Tween::Scale(object, 1, AnimationSpeed).Eased(InEaseAnimation))
            .AppendCallback([this] { sequence_.Pause(); })
            .Append(Tween::Scale(object, 0, AnimationSpeed).Eased(OutEaseAnimation))
            .AppendCallback(object->Guarded([object] { object->SetActive(false); }));
    }
    sequence_.OnComplete(this, &ShowGridItemsOneByOneByScaling::EndExecution);
}

void ShowGridItemsOneByOneByScaling::OnShowNextClick() {
    sequence_.Play();
}

void ShowGridItemsOneByOneByScaling::ShowButtons(bool shown) {
    ShowButton(SkipButton, shown);
    ShowButton(ContinueButton, shown);
}

void ShowGridItemsSummary::Describe(Fields& fields) {
    fields("SummaryGridLayoutGroup", SummaryGridLayoutGroup);
    fields("SkipButton", SkipButton);
    fields("SingleItemScaleAnimationTime", SingleItemScaleAnimationTime);
    fields("AnimationDelayBetweenItems", AnimationDelayBetweenItems);
    fields("SingleItemEaseAnimation", SingleItemEaseAnimation);
    fields("CacheGridItemsToReveal", CacheGridItemsToReveal);
    fields.Operation("OnSkipClick", this, &ShowGridItemsSummary::OnSkipClick);
}

bool ShowGridItemsSummary::Initialize() {
    if (!CacheGridItemsToReveal || !SummaryGridLayoutGroup) return false;
    gridItems_ = CacheGridItemsToReveal->GetRevealGridItems();
    ShowButton(SkipButton, false);
    return true;
}

void ShowGridItemsSummary::Begin() {
    std::erase(gridItems_, nullptr);
    for (const auto& item : gridItems_) {
        PlaceUnseen(item->Owner(), &SummaryGridLayoutGroup->Owner());
        // ShowGridItemsOneByOneByScaling leaves its items inactive, so they are switched on again
        // here, still at scale 0.
        item->Owner().SetActive(true);
    }
    // Done once all items are in, so that each has its place before the first one grows.
    SummaryGridLayoutGroup->Rebuild();
    ShowButton(SkipButton, true);
}

void ShowGridItemsSummary::Execution() {
    sequence_ = Sequence(this);
    // With the defaults, 10 items wait 10 times 0.02 = 0.2 seconds and then grow one after another
    // for 10 times 0.3 = 3 seconds, 3.2 in all.
    sequence_.AppendInterval(AnimationDelayBetweenItems * static_cast<float>(gridItems_.size()));
    for (const auto& item : gridItems_) {
        sequence_.Append(Tween::Scale(item, 1, SingleItemScaleAnimationTime).Eased(SingleItemEaseAnimation));
    }
    sequence_.OnComplete(this, &ShowGridItemsSummary::EndExecution);
}

void ShowGridItemsSummary::End() {
    // The items stay in the grid at full scale; they leave it when a later run begins.
    ShowButton(SkipButton, false);
}

}  // namespace TalwickSdk
