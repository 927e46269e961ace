// The default list of generators, with the selector of how many to buy. The rows are its layout's
// children, made once when everything has loaded; they learn the selection only through the event.
#pragma once

#include <array>
#include <string>

#include "engine/scene/scene.h"
#include "sdk/prelude.h"

namespace Engine {
class Layout;
}

namespace TalwickSdk {

class GeneratorDialog : public Component {
public:
    /// Quantity codes: up to the next rank; as many as affordable, up to the next rank; as many as
    /// affordable.
    static constexpr int NEXT_RANK = -1;
    static constexpr int MAX_RANK = -2;
    static constexpr int MAX_POSSIBLE = -3;

    /// With a quantity, or one of the codes.
    static inline Event<int> OnPurchaseQuantityChanged;

    /// Empty for all generators.
    std::string GeneratorsTag;
    Ref<Layout> LayoutGroup;
    Asset<Template> GeneratorGridItemPrefab;

    void Describe(Fields& fields) override;
    void ChangePurchaseAmount();

protected:
    void OnEnable() override;
    virtual void PopulateGenerators();

private:
    static constexpr std::array Quantities{1, 10, 20, 50, 100, NEXT_RANK, MAX_RANK, MAX_POSSIBLE};

    std::size_t quantityIndex_ = 0;
};

/// Shows the selected quantity in the Text of its object.
class PurchaseAmountLabel : public Component {
protected:
    void OnCreate() override { UpdateLabel(1); }
    void OnEnable() override;

private:
    void UpdateLabel(int amount);
};

}  // namespace TalwickSdk
