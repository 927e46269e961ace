// What the player sees of one station: its machine or build platform, its Pibble and its slots. The belt
// takes it from the gameplay pool for the length of the level, and it takes its slots from there in turn.
#pragma once

#include "engine/assets/assets.h"
#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/camera/scene_raycaster.h"

namespace Engine {
class ParticleSystem;
struct Sprite;
}  // namespace Engine
struct ConveyorBeltMachineModel;

class ConveyorBeltMachine : public Component, public ISceneClickableObject {
public:
    /// Seconds that the machine moves twice as fast after a tap.
    static constexpr float MACHINE_ACCELERATION_DURATION = 1;

    /// With the station, after a tap that has moved a cycle on.
    static inline Event<std::string> OnMachineClicked;

    Ref<SkeletonAnimation> MachineSkeleton;
    Ref<SkeletonAnimation> PibbleSkeleton;
    Ref<SpriteRenderer> SlotsPlatformSpriteRenderer;
    Ref<SpriteRenderer> BuildPlatformSpriteRenderer;
    /// For a station of one slot, of two, and so on.
    std::vector<Asset<Sprite>> SlotsPlatformSprites;
    /// Thrown up when the station is bought.
    Ref<ParticleSystem> BuildDust;

    void Describe(Fields& fields) override;

    /// Both arguments must outlive the machine's time on the floor.
    void Populate(const ConveyorBeltMachineModel& row, ConveyorBelt::ConveyorBeltMachineData& place);
    void UnlockSlot(int slot);
    void ClearSlots();
    void OnClick() override;

    /// Empty before the first Populate.
    std::string GeneratorName() const;
    /// Null unless the station is bought and has such a slot, locked or not.
    ConveyorBeltMachineSlot* GetSlot(int index) const;
    bool HasProductInAnySlot() const;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    bool IsBought() const;
    void ShowBuildPlatform();
    void ShowMachine();
    void PlayBuildAnimation();
    void AddSlot(int index);
    void ReturnSlots();
    void UpdatePibbleSkeleton();
    void StationAutomated(const std::string& generator);
    void PlayTapAnimation();

    const ConveyorBeltMachineModel* machineModel_ = nullptr;
    ConveyorBelt::ConveyorBeltMachineData* data_ = nullptr;
    std::vector<Ref<ConveyorBeltMachineSlot>> slots_;
    std::string pibbleID_;
    double lastMachineAccelerationTime_ = 0;
    bool isMachineAccelerated_ = false;
    bool runningTapAnimation_ = false;
    bool initialized_ = false;
};
