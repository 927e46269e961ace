// The overlay of one slot: its progress, the button that starts it by hand, and the way to buy it while it is
// the next locked one. It is pooled; its station's row populates it, which resets it.
#pragma once

#include <memory>
#include <string>

#include "game/factory/belt/conveyor_belt.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace TalwickSdk {
class ProgressBar;
class ResourceCost;
}  // namespace TalwickSdk

class PraloGeneratorSlotGridItem : public Component {
public:
    /// With the station.
    static inline Event<std::string> OnOpenUnlockPanelClicked;

    Ref<ProgressBar> ProductionProgressBar;
    Ref<GameObject> UnlockPanel;
    Ref<Button> UnlockButton;
    Ref<Text> UnlockButtonLabel;
    /// Over a slot that can be bought now.
    Ref<GameObject> UnlockIndicator;
    Ref<GameObject> TapIndicator;
    Ref<Button> GenerateButton;
    std::string CostFormatterName = "default";
    /// Lies on the empty slot.
    Ref<GameObject> OpenUnlockPanelButtonImage;

    void Describe(Fields& fields) override;

    void Populate(std::shared_ptr<GeneratorItemModel> generatorModel, int generatorIndex, int slotIndex,
                  const ConveyorBelt::ConveyorBeltMachineSlotData& slotData);
    std::string GeneratorName() const;
    int SlotIndex() const { return slotIndex_; }
    bool HasProduct() const;

    void OnGenerateButtonClicked();
    void OnUnlockButtonClicked();
    void OpenUnlockPanel();
    void CloseUnlockPanel();

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    bool IsUnlocked() const;
    bool IsGenerating() const;
    bool IsManual() const;
    bool IsNextToUnlock() const;
    bool CanBeUnlocked() const;

    void ResetProduction();
    void ResetUnlocking();
    void ShowGenerateButton(bool shown) const;
    void OfferIfFreeBaseSlot() const;
    void InviteTap() const;
    void RefreshUnlockIndicator();
    /// The offer closes as soon as a finger comes down anywhere but on it or on the slot that opened it.
    void CloseOnTouchElsewhere();

    void ProductPulled() const;
    void SlotEmptied() const;
    void GenerationStarted() const;

    std::shared_ptr<GeneratorItemModel> generatorModel_;
    int generatorIndex_ = 0;
    int slotIndex_ = 0;
    const ConveyorBelt::ConveyorBeltMachineSlotData* slotData_ = nullptr;
    /// Null unless the slot is locked and has a price.
    std::shared_ptr<ResourceCost> unlockCost_;
    /// What the two are on their way to; the objects lag behind while they grow or shrink.
    bool unlockIndicatorShown_ = false;
    bool unlockPanelOpen_ = false;
};
