// The rows that float over the stations of the level. It takes them from the interface's pool when the belt
// is ready, and holds them for as long as its scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "sdk/economy/views/generator_dialog.h"
#include "sdk/foundation/startup/singleton.h"

class PraloGeneratorGridItem;

class PraloGeneratorsDialog : public Singleton<PraloGeneratorsDialog> {
public:
    static constexpr int NEXT_RANK = GeneratorDialog::NEXT_RANK;
    static constexpr int MAX_RANK = GeneratorDialog::MAX_RANK;
    static constexpr int MAX_POSSIBLE = GeneratorDialog::MAX_POSSIBLE;

    /// With a quantity, or one of the three codes.
    static inline Event<int> OnPurchaseQuantityChanged;

    /// The parent of the rows and their slot overlays.
    Ref<GameObject> ItemsContainer;

    void Describe(Fields& fields) override;

    /// Also gives the player the base station.
    void PopulateGenerators();
    /// These two are null when there is no such row.
    PraloGeneratorGridItem* GetGeneratorGridItemByName(const std::string& name) const;
    PraloGeneratorGridItem* GetGeneratorGridItemByIndex(int index) const;
    int GeneratorsAmount() const { return static_cast<int>(gridItems_.size()); }
    void ChangePurchaseAmount();

protected:
    void OnEnable() override;

private:
    static constexpr std::array PurchaseAmounts{1, 10, 20, 50, 100, NEXT_RANK, MAX_RANK, MAX_POSSIBLE};

    void ReturnRows();

    /// In belt order.
    std::vector<Ref<PraloGeneratorGridItem>> gridItems_;
    std::size_t currentPurchaseAmountIndex_ = 0;
};
