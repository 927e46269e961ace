// One place where a station works on a product. It pulls the product off the belt, holds it while the cycle
// runs and pushes it back; its animations set the pace of both moves. A slot of the base station makes new
// products instead. Its machine takes it from the gameplay pool when the station is bought.
#pragma once

#include <string_view>

#include "game/factory/belt/conveyor_belt.h"

namespace TalwickSdk {
struct TutorialStageModel;
}

class ConveyorBeltMachineSlot : public Component {
public:
    /// All four with the station and the slot. The first two are raised when the move has ended; after a
    /// forced pull the product may be null.
    static inline Event<std::string, int, ConveyorBelt::ProductPtr> OnProductPushed;
    static inline Event<std::string, int, ConveyorBelt::ProductPtr> OnProductPulled;
    static inline Event<std::string, int> OnSlotReadyForManualGeneration;
    static inline Event<std::string, int> OnSlotForceClear;

    Ref<SkeletonAnimation> SlotSkeletonAnimation;
    /// Shown while the slot is locked.
    Ref<SpriteRenderer> EmptySlotSpriteRenderer;

    void Describe(Fields& fields) override;

    /// The slot begins empty.
    void Populate(const ConveyorBelt::ConveyorBeltMachineData& machineData,
                  const ConveyorBelt::ConveyorBeltMachineSlotData& slotData, int slotIndex, bool flip);

    /// Takes an unsold product of the station before, if the slot is unlocked and empty.
    bool Pull(const ConveyorBelt::ProductPtr& product);
    /// Puts the product out, or a new one if it holds none, with `amount` added to its price.
    void Push(double amount);
    /// Starts a cycle if there is something to work on.
    void TryGenerate();
    /// Goes on as if a product had just come in, whether or not one has.
    void ForcePullProduct();
    /// Throws away the product and the running cycle.
    void Clear();
    /// Throws away the product alone, for a slot that is leaving the floor.
    void DropProduct();

    bool HasProduct() const { return product_ != nullptr; }
    const ConveyorBelt::ProductPtr& HeldProduct() const { return product_; }
    /// Of the cover, above the skeleton's position.
    float GetCurrentHeight() const;

protected:
    void OnEnable() override;

private:
    /// The move whose animation has yet to end.
    enum class Transfer { None, Pulling, Pushing };

    bool IsBaseStation() const { return machineIndex_ == 0; }
    bool IsUnlocked() const;
    bool IsAutomated() const;
    bool IsGenerating() const;

    void Loop(std::string_view animation) const;
    void ShowWithoutProduct() const;
    void RefreshSkin(const std::string& generator);
    void BeginTransfer(Transfer transfer, std::string_view animation);
    void LetGoOfProduct() const;
    void AnimationCompleted();
    void CompletePull();
    void CompletePush();
    void GenerationStarted(const std::string& generator, int slot);
    void TutorialStageStartedBhv(const std::string& tutorialId, const TutorialStageModel& stage);

    ConveyorBelt::ProductPtr product_;
    std::string generatorName_;
    int machineIndex_ = -1;
    int beltIndex_ = 0;
    int slotIndex_ = 0;
    Transfer transfer_ = Transfer::None;
    bool useOffIdleAnimation_ = false;
};
