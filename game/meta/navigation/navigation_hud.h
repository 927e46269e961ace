// The bar at the bottom of the screen. It owns which tab is shown, the factory or the house, for as long as
// its scene; every view that depends on the tab listens to OnStateChange.
#pragma once

#include <typeinfo>
#include <vector>

#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class Layout;
}
class NavigationButton;

class NavigationHud : public Singleton<NavigationHud> {
public:
    /// Only WORKSHOP, the factory floor, and LAB, the house, lead anywhere.
    enum class NavigationButtonState { FIRST, SECOND, WORKSHOP, LAB, FIFTH };

    /// After every accepted request, also for the state that it has already.
    static inline Event<NavigationButtonState> OnStateChange;

    /// In bar order.
    std::vector<Ref<NavigationButton>> NavigationButtons;
    /// May be empty.
    Ref<Layout> HLayoutGroup;

    void Describe(Fields& fields) override;

    NavigationButtonState CurrentState() const { return state_; }
    /// Dropped, not deferred, while the bar is locked.
    void SetNewState(NavigationButtonState newState);
    /// As a tap on it would: `SelectButtonOfType(typeid(LabNavigationButton))`. A subclass does not match.
    void SelectButtonOfType(const std::type_info& buttonType) const;
    bool IsButtonOfTypeActive(const std::type_info& buttonType) const;

    /// The bar is locked while there have been more locks than unlocks.
    void RequestLock() { ++lockCounter_; }
    void RequestUnlock() { --lockCounter_; }

protected:
    void OnEnable() override { SetNewState(NavigationButtonState::WORKSHOP); }

private:
    NavigationButtonState state_ = NavigationButtonState::FIRST;
    int lockCounter_ = 0;
};
