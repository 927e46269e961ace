/*
 * Fills the shop's sections with pooled views and keeps them in step with their timers and
 * scrolling. Initialize has to come first, since it stores the model and the pool that the title,
 * timer and Refresh work from. Refresh returns the old cells and takes one for each item on sale.
 * The carousel adds dots and automatic turning; arrows, dots and its own routine all move the
 * scroll area, whose OnScrollStart brings the new page back to PageChanged.
 */
#include "sdk/live/shop/shop_sections.h"

#include "engine/core/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "sdk/live/shop/shop_grid_item.h"
#include "sdk/live/shop/shop_manager.h"
#include "sdk/live/shop/shop_view_helpers.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/widgets/scrollable_area.h"

namespace TalwickSdk {

void ShopSection::Describe(Fields& fields) {
    fields("TitleLabel", TitleLabel);
    fields("ItemsParent", ItemsParent);
    fields("Timer", Timer);
    fields("TimerLabel", TimerLabel);
}

void ShopSection::OnEnable() {
    WhileEnabled(Localization::onLocalize, &ShopSection::SetTitleLabel);
}

// InitializeTimer and Refresh are virtual, so a derived section's own timer handling runs from
// here. The result comes from the cells actually taken, not from the number of items.
bool ShopSection::Initialize(ShopSectionPtr sectionModel, ObjectPool* pool) {
    sectionModel_ = std::move(sectionModel);
    pool_ = pool;
    SetTitleLabel();
    InitializeTimer();
    Refresh();
    return !gridItems_.empty();
}

void ShopSection::SetTitleLabel() {
    // OnEnable subscribes to language changes and may run before Initialize, when there is no
    // model yet. A section "gems" takes its title from "ShopSection_Title_gems".
    if (TitleLabel && sectionModel_)
        TitleLabel->SetText(Localization::Get("ShopSection_Title_" + SectionId()));
}

void ShopSection::InitializeTimer() {
    ShowCountdown(sectionModel_->Timer.get(), Timer, TimerLabel, Guarded([this] { EndedTimer(); }));
}

void ShopSection::EndedTimer() {
    if (Timer) Timer->SetActive(false);
}

void ShopSection::Refresh() {
    // The old cells go back first, so that the pool has them to give out again and no item is
    // shown twice.
    ReturnViews(*pool_, gridItems_);
    for (const ShopItemPtr& item : ShopManager::Instance()->GetAllShopItemsForSection(SectionId())) {
        auto* cell = TakeView<ShopGridItem>(*pool_, item->PrefabName, ItemsParent);
        // An item whose template is missing is left out, and the rest of the section still
        // appears.
        if (cell == nullptr) continue;
        cell->InitializeShopGridItem(item);
        cell->GetRect()->SetAnchoredPosition({});
        cell->Owner().SetActive(true);
        gridItems_.emplace_back(cell);
    }
}

void ShopDotButton::Describe(Fields& fields) {
    fields("ScrollableArea", ScrollableArea);
    fields("AreaIndex", AreaIndex);
    fields("ActiveDot", ActiveDot);
    fields("InactiveDot", InactiveDot);
    fields.Operation("DoScroll", this, &ShopDotButton::DoScroll);
}

void ShopDotButton::DoScroll() {
    // A tap during a scroll is ignored, so the page under way is not replaced halfway.
    if (ScrollableArea->CurrentState() == ScrollableAreaHandler::ScrollState::scrolling) return;
    ScrollableArea->ScrollToArea(AreaIndex);
    // Lights this dot alone. The others are put out by the carousel's UpdateDotButtons, when it
    // hears of the scroll.
    SetActiveDot();
}

void ShopDotButton::Show(bool active) {
    if (ActiveDot) ActiveDot->SetActive(active);
    if (InactiveDot) InactiveDot->SetActive(!active);
}

void CarouselShopSection::Describe(Fields& fields) {
    ShopSection::Describe(fields);
    fields("AutoScroll", AutoScroll);
    fields("AutoScrollSecondsStill", AutoScrollSecondsStill);
    fields("AutoScrollSecondsToResume", AutoScrollSecondsToResume);
    fields("DotButtonPrefabName", DotButtonPrefabName);
    fields("DotNavigationButtonLayout", DotNavigationButtonLayout);
    fields("ScrollableArea", ScrollableArea);
    fields.Operation("ScrollNext", this, &CarouselShopSection::ScrollNext);
    fields.Operation("ScrollPrevious", this, &CarouselShopSection::ScrollPrevious);
}

void CarouselShopSection::OnEnable() {
    ShopSection::OnEnable();
    WhileEnabled(ScrollableArea->OnScrollStart, &CarouselShopSection::PageChanged);
    RestartAutoScroll(AutoScrollSecondsStill);
}

bool CarouselShopSection::Initialize(ShopSectionPtr sectionModel, ObjectPool* pool) {
    if (!ShopSection::Initialize(std::move(sectionModel), pool)) return false;
    // Asks for the page shown before, then reads back where the area really is, since the section
    // may now have fewer cells.
    ScrollableArea->Reload(currentIndex_);
    currentIndex_ = ScrollableArea->CurrentAreaIndex();
    RefreshDotButtonNavigation();
    return true;
}

void CarouselShopSection::ScrollNext() {
    RestartAutoScroll(AutoScrollSecondsToResume);
    DoScrollNext();
}

void CarouselShopSection::ScrollPrevious() {
    RestartAutoScroll(AutoScrollSecondsToResume);
    DoScrollPrevious();
}

void CarouselShopSection::RestartAutoScroll(float firstDelay) {
    // The old routine is stopped first, or two would turn pages side by side. With AutoScroll off,
    // this just stops.
    autoScroll_.Stop();
    if (AutoScroll) autoScroll_ = StartRoutine(ScrollRepeatedly(firstDelay));
}

Routine CarouselShopSection::ScrollRepeatedly(float firstDelay) {
    co_await Seconds(firstDelay);
    while (true) {
        // The flag lets PageChanged tell this turn from the player's. Without it, an event raised
        // during the call would make PageChanged restart, and so stop, the routine it is running
        // in.
        turningByItself_ = true;
        DoScrollNext();
        turningByItself_ = false;
        co_await Seconds(AutoScrollSecondsStill);
    }
}

void CarouselShopSection::ScrollBy(int pages) {
    const int count = ScrollableArea->AreaCount();
    // Adding count keeps the sum from going negative on a step back: of 4 pages, from 0 it is (0 -
    // 1 + 4) % 4 = 3, and from 3 forward (3 + 1 + 4) % 4 = 0. The test on count avoids a division
    // by zero before there are cells.
    if (count > 0) ScrollableArea->ScrollToArea((currentIndex_ + pages + count) % count);
}

void CarouselShopSection::PageChanged(int index) {
    currentIndex_ = index;
    UpdateDotButtons();
    // However the player turned it, by a dot as well as by an arrow, their page rests before it turns on.
    if (!turningByItself_) RestartAutoScroll(AutoScrollSecondsToResume);
}

void CarouselShopSection::RefreshDotButtonNavigation() {
    // Done before the layout is checked, so no old dots linger in a carousel without one.
    ReturnViews(*pool_, shopDotButtons_);
    if (!DotNavigationButtonLayout) return;
    for (int page = 0; page < ScrollableArea->AreaCount(); ++page) {
        auto* dot = TakeView<ShopDotButton>(*pool_, DotButtonPrefabName, &DotNavigationButtonLayout->Owner());
        // Stops rather than skips, because the dots share one template and the next would fail as
        // well.
        if (dot == nullptr) break;
        dot->ScrollableArea = ScrollableArea;
        dot->AreaIndex = page;
        dot->Owner().SetActive(true);
        shopDotButtons_.emplace_back(dot);
    }
    DotNavigationButtonLayout->Rebuild();
    UpdateDotButtons();
}

void CarouselShopSection::UpdateDotButtons() {
    for (const Ref<ShopDotButton>& dot : shopDotButtons_) {
        if (dot->AreaIndex == currentIndex_) {
            dot->SetActiveDot();
        } else {
            dot->SetInactiveDot();
        }
    }
}

// Drops the base's answer, so a featured section counts as something to show even with no cells.
bool FeaturedSection::Initialize(ShopSectionPtr sectionModel, ObjectPool* pool) {
    ShopSection::Initialize(std::move(sectionModel), pool);
    return true;
}

void FeaturedSection::OnEnable() {
    ShopSection::OnEnable();
    StartWaiting();
}

void FeaturedSection::InitializeTimer() {
    remainingTime_ = sectionModel_->Timer ? sectionModel_->Timer->GetRemainingTime() : 0;
    timerRunning_ = remainingTime_ > 0;
    // If the section is not enabled yet, OnEnable starts the wait instead. A missing timer counts
    // as 0 seconds, and then nothing is awaited.
    if (IsActiveAndEnabled()) StartWaiting();
}

void FeaturedSection::StartWaiting() {
    // Both InitializeTimer and OnEnable lead here, so an earlier wait is stopped to leave a single
    // one.
    wait_.Stop();
    if (!timerRunning_) return;
    wait_ = CallAfter(Seconds(static_cast<double>(remainingTime_)), [this] {
        // Cleared so that enabling the section again does not wait for a period that is over.
        timerRunning_ = false;
        EndedTimer();
    });
}

void MultipleShopSection::Describe(Fields& fields) {
    ShopSection::Describe(fields);
    fields("SectionLayout", SectionLayout);
    fields("OffersLayout", OffersLayout);
}

bool MultipleShopSection::Initialize(ShopSectionPtr sectionModel, ObjectPool* pool) {
    if (!ShopSection::Initialize(std::move(sectionModel), pool)) return false;
    // The offers are laid out before the section, whose size follows from theirs.
    if (OffersLayout) OffersLayout->Rebuild();
    if (SectionLayout) SectionLayout->Rebuild();
    return true;
}

}  // namespace TalwickSdk
