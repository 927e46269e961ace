// The row of one station: its level, output and price, or the price of building it. It follows its machine
// on the screen, and holds the overlays of the machine's slots. It is pooled, and idle until populated.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/factory/belt/conveyor_belt.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace TalwickSdk {
class ICost;
class ProgressBar;
class ResourceCost;
}  // namespace TalwickSdk
class PraloGeneratorSlotGridItem;
class StationOpenButton;

class PraloGeneratorGridItem : public Component {
public:
    /// Refreshes the row of that station, or all for an empty name.
    static inline Event<std::string> OnRefreshGeneratorGridItem;
    static inline Event<std::string> OnGridItemPopulated;

    // Each panel follows a point beside the station, and its sub-panel is shifted away from the belt.
    Ref<RectTransform> MainPanel;
    Ref<RectTransform> MainSubPanel;
    Ref<RectTransform> ProductionPanel;
    Ref<RectTransform> ProductionSubPanel;
    Ref<RectTransform> UnlockPanel;
    Ref<RectTransform> UnlockSubPanel;
    Ref<StationOpenButton> StationButton;
    /// How far from its first slot, away from the belt, the base station's production panel lies.
    float BaseProductionShift = 0;

    Ref<Text> NameLabel;
    Ref<Text> UnlockNameLabel;
    Ref<Text> CostAmountLabel;
    Ref<Text> UnlockCostAmountLabel;
    Ref<Text> ProductionIntervalLabel;
    Ref<Text> ProductionLabel;
    Ref<Text> MaxAmountLabel;
    /// How many levels the buy button buys, shown while the purchase switch is on Max. Both may be empty.
    Ref<GameObject> PurchaseCountBadge;
    Ref<Text> PurchaseCountLabel;
    Ref<Button> BuyButton;
    Ref<Button> UnlockButton;
    std::string CostFormatterName = "default";
    std::string ProductionTimerFormatterName = "default";
    Ref<ProgressBar> RankUpProgressBar;
    /// Where a purchase would take the rank. May be empty.
    Ref<ProgressBar> RankUpProjectionProgressBar;

    /// 0 is the base station.
    int GeneratorIndex = 0;

    void Describe(Fields& fields) override;

    void PopulateGeneratorGridItem(std::shared_ptr<GeneratorItemModel> model, int generatorIndex);
    /// Empty before the row is populated; the second then warns.
    std::string GeneratorName() const;
    std::string GetGeneratorName() const;
    const std::vector<Ref<PraloGeneratorSlotGridItem>>& SlotGridItems() const { return slotGridItems_; }
    void ReturnSlotGridItems();

    /// For the buy and unlock buttons.
    void DoPurchaseGenerator();
    virtual bool PurchaseGenerator();
    virtual void UpdateBuyButton();
    /// Only refreshes: how many levels a tap buys is up to the purchase switch.
    virtual void PurchaseQuantityChanged(int quantity);
    virtual void RefreshBuyButton();
    virtual void Refresh();

    /// In screen pixels: the building site's caption and price, while they are shown. After this frame's
    /// late update of the row, they stand where this frame's view puts them.
    std::optional<Rect> SiteOnScreen() const;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    int Owned() const;
    int GetAmountToPurchase() const;
    bool CanPayUnlock() const;
    std::string PriceText(const ICost* cost) const;
    void FetchCosts();
    void TakeSlotGridItems();
    void PopulateSlot(int slot);
    void RefreshProduction() const;
    void RefreshPurchaseCount(bool atMax) const;
    void RefreshGenerationProjection() const;
    void RefreshPurchase();

    void SlotUnlocked(const std::string& generator, int slot);
    void FirstPurchase(const std::string& generator);
    void PopulateAgain(const std::string& generator);

    std::shared_ptr<GeneratorItemModel> generatorModel_;
    /// Null at the highest level, and for a station that costs nothing to build.
    std::shared_ptr<ResourceCost> upgradeCost_;
    std::shared_ptr<ICost> unlockCost_;
    ConveyorBelt::ConveyorBeltMachineData* conveyorBeltMachineData_ = nullptr;
    std::vector<Ref<PraloGeneratorSlotGridItem>> slotGridItems_;
    /// The levels that the buy button offers: its badge, its price and what a tap on it buys. Held while a
    /// finger is on the button, so that a sale in the meantime cannot make the tap buy more than it said.
    int levelsOnOffer_ = 0;
    bool initialized_ = false;
};
