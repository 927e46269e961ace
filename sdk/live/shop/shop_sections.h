// The views of a shop section. Each holds the cells of the items on sale in it, which come from the same
// pool as it does. Every label and timer is optional.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/live/shop/shop_models.h"

namespace Engine {
class Layout;
class Text;
}  // namespace Engine

namespace TalwickSdk {

class ObjectPool;
class ScrollableAreaHandler;
class ShopGridItem;
class TimerLabel;

class ShopSection : public Component {
public:
    Ref<Text> TitleLabel;
    Ref<GameObject> ItemsParent;
    Ref<GameObject> Timer;
    Ref<TalwickSdk::TimerLabel> TimerLabel;

    void Describe(Fields& fields) override;

    /// Whether there is something to show.
    virtual bool Initialize(ShopSectionPtr sectionModel, ObjectPool* pool);
    virtual void Refresh();
    std::string SectionId() const { return sectionModel_ ? sectionModel_->Id : ""; }

protected:
    void OnEnable() override;

    virtual void SetTitleLabel();
    virtual void InitializeTimer();
    virtual void EndedTimer();

    ShopSectionPtr sectionModel_;
    Ref<ObjectPool> pool_;
    std::vector<Ref<ShopGridItem>> gridItems_;
};

/// One page of a carousel, to see and to tap.
class ShopDotButton : public Component {
public:
    Ref<ScrollableAreaHandler> ScrollableArea;
    int AreaIndex = 0;
    Ref<GameObject> ActiveDot;
    Ref<GameObject> InactiveDot;

    void Describe(Fields& fields) override;

    virtual void DoScroll();
    virtual void SetActiveDot() { Show(true); }
    virtual void SetInactiveDot() { Show(false); }

private:
    void Show(bool active);
};

/// Shows one cell at a time. ItemsParent is the object of ScrollableArea, and the cells are its areas.
class CarouselShopSection : public ShopSection {
public:
    bool AutoScroll = true;
    float AutoScrollSecondsStill = 0;
    /// After the player has turned a page.
    float AutoScrollSecondsToResume = 0;
    std::string DotButtonPrefabName;
    Ref<Layout> DotNavigationButtonLayout;
    Ref<ScrollableAreaHandler> ScrollableArea;

    void Describe(Fields& fields) override;
    bool Initialize(ShopSectionPtr sectionModel, ObjectPool* pool) override;

    /// For the player's arrows. Both wrap around.
    void ScrollNext();
    void ScrollPrevious();
    /// From 0.
    int CurrentIndex() const { return currentIndex_; }

protected:
    void OnEnable() override;
    void OnDisable() override { autoScroll_.Stop(); }

    virtual void RefreshDotButtonNavigation();
    virtual void UpdateDotButtons();

private:
    void RestartAutoScroll(float firstDelay);
    Routine ScrollRepeatedly(float firstDelay);
    void DoScrollNext() { ScrollBy(1); }
    void DoScrollPrevious() { ScrollBy(-1); }
    void ScrollBy(int pages);
    void PageChanged(int index);

    int currentIndex_ = 0;
    std::vector<Ref<ShopDotButton>> shopDotButtons_;
    RoutineHandle autoScroll_;
    /// While the carousel turns a page of its own accord, rather than for the player.
    bool turningByItself_ = false;
};

/// Waits for its timer without showing a countdown.
class FeaturedSection : public ShopSection {
public:
    bool Initialize(ShopSectionPtr sectionModel, ObjectPool* pool) override;

protected:
    void OnEnable() override;
    void OnDisable() override { wait_.Stop(); }

    void InitializeTimer() override;

private:
    void StartWaiting();

    bool timerRunning_ = false;
    std::int64_t remainingTime_ = 0;
    RoutineHandle wait_;
};

/// Grows with the number of its offers.
class MultipleShopSection : public ShopSection {
public:
    Ref<Layout> SectionLayout;
    Ref<Layout> OffersLayout;

    void Describe(Fields& fields) override;
    bool Initialize(ShopSectionPtr sectionModel, ObjectPool* pool) override;
};

}  // namespace TalwickSdk
