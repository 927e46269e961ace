// The switch between buying one level at a time and as many as reach the next rank. A start-up step of the
// game's scene, before the floor; the choice is in the current mode's player data.
#pragma once

#include <array>
#include <string>

#include "engine/animation/tween.h"
#include "game/meta/navigation/navigation_hud.h"
#include "sdk/economy/views/generator_dialog.h"

namespace Engine {
class Text;
}

class GeneratorPurchaseAmountHandler : public LoadableSingleton<GeneratorPurchaseAmountHandler> {
public:
    static constexpr int NEXT_RANK = GeneratorDialog::NEXT_RANK;
    static constexpr int MAX_RANK = GeneratorDialog::MAX_RANK;
    static constexpr int MAX_POSSIBLE = GeneratorDialog::MAX_POSSIBLE;

    /// Once at start-up, and after every toggle.
    static inline Event<> OnToggle;

    Ref<GameObject> Content;
    Ref<Text> MaxLabel;
    Ref<Text> X1Label;
    /// The alpha of the choice not taken.
    float TextOpacitySetting = 0.6F;
    Ref<GameObject> MaxContainer;
    Ref<GameObject> X1Container;
    int DefaultIndex = 0;
    std::string CounterKey = "GeneratorPurchaseAmountIndex";

    void Describe(Fields& fields) override;
    void StartLoading() override;

    /// 0 is one level and 1 is MAX_RANK. A stored index that is neither reads as 0.
    int GetCurrentIndex() const;
    void SetCurrentIndex(int index) const;
    int GetPurchaseAmount() const { return PurchaseAmounts.at(GetCurrentIndex()); }
    /// How many levels a purchase of that station buys.
    int GetPurchaseAmountForGenerator(const std::string& generatorName) const;
    /// The same for any quantity or code.
    static int LevelsToBuy(const std::string& generatorName, int purchaseAmount);

    void ToggleAmount();
    /// Slides the switch in.
    void Show();

private:
    static constexpr std::array PurchaseAmounts{1, MAX_RANK};

    void OnToggleBehaviour() const;
    void OnStateChange(NavigationHud::NavigationButtonState state) const;

    Tween punch_;
    Tween slide_;
};
