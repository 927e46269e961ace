// The five tabs of the navigation bar. Each stands for one state of the bar, and lives with it.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/meta/navigation/navigation_hud.h"

namespace Engine {
class Image;
class LayoutElement;
}  // namespace Engine
class TriggerInfoBubble;

class NavigationButton : public Component {
public:
    using State = NavigationHud::NavigationButtonState;

    Ref<Engine::LayoutElement> LayoutElement;
    Ref<GameObject> ContentSelected;
    Ref<GameObject> ContentDeselected;
    Ref<Image> SelectedIcon;
    Ref<Image> DeselectedIcon;
    /// Answers a tap while the tab leads nowhere. May be empty.
    Ref<TriggerInfoBubble> InfoBubble;

    void Describe(Fields& fields) override;

    virtual void OnClick();
    virtual void Refresh();
    virtual bool IsSelected() const;
    /// Whether the tab leads anywhere.
    virtual bool ShouldBeActive() const = 0;
    virtual bool IsContentActive() const { return ContentSelected->ActiveSelf(); }

    static void SetIcon(Image* image, const std::string& iconMappedName);

protected:
    explicit NavigationButton(State state) : ownState_(state) {}

    /// The icon while the tab is active; empty for the authored one.
    virtual std::string ActiveIconName() const { return {}; }

private:
    State ownState_;
    Vec2 selectedSize_{306, 311};
    Vec2 deselectedSize_{203, 270};
};

class FirstNavigationButton : public NavigationButton {
public:
    FirstNavigationButton() : NavigationButton(State::FIRST) {}
    bool ShouldBeActive() const override { return false; }
};

class SecondNavigationButton : public NavigationButton {
public:
    SecondNavigationButton() : NavigationButton(State::SECOND) {}
    bool ShouldBeActive() const override { return false; }
};

class WorkshopNavigationButton : public NavigationButton {
public:
    WorkshopNavigationButton() : NavigationButton(State::WORKSHOP) {}
    bool ShouldBeActive() const override { return true; }
};

class LabNavigationButton : public NavigationButton {
public:
    LabNavigationButton() : NavigationButton(State::LAB) {}
    /// Only in a level that has a renovation.
    bool ShouldBeActive() const override;

protected:
    std::string ActiveIconName() const override { return "labs_icon"; }
};

class FifthNavigationButton : public NavigationButton {
public:
    FifthNavigationButton() : NavigationButton(State::FIFTH) {}
    bool ShouldBeActive() const override { return false; }
};
