/*
 * Shows one station and turns taps on it into production. Populate binds it to its row and its
 * place on the belt, then shows either the machine with slots from the pool or the build platform;
 * it can run again on the same object, for instance once the station is bought. Whether a station
 * is bought or automated is asked of PraloGeneratorManager each time and not stored here. Events
 * refresh the Pibble and start waiting slots.
 */
#include "game/factory/machines/conveyor_belt_machine.h"

#include <algorithm>

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/input/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/machines/conveyor_belt_machine_slot.h"
#include "game/factory/pibbles/pibbles_manager.h"
#include "game/factory/pools/pools.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace {

constexpr float AcceleratedTimeScale = 2;
/// Taps that follow each other faster than this share one squash.
constexpr float TapAnimationCooldown = 0.25F;
constexpr float GrowSeconds = 0.4F;

/// From nothing to the scale that it has.
void GrowIn(Component& thing) {
    Transform& transform = thing.GetTransform();
    // Running tweens are finished before the scale is read; a half-grown scale would otherwise
    // become the new target.
    Tween::CompleteAll(&transform);
    const Vec2 scale = transform.LocalScale();
    // Starts at half the width and no height, with the sign of x kept: a mirrored machine at (-1,
    // 1) grows from (-0.5, 0).
    transform.SetLocalScale({scale.x / 2, 0});
    Tween::Scale(transform, scale, GrowSeconds).Eased(Ease::OutBack);
}

}  // namespace

void ConveyorBeltMachine::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MachineSkeleton", MachineSkeleton);
    fields("PibbleSkeleton", PibbleSkeleton);
    fields("SlotsPlatformSpriteRenderer", SlotsPlatformSpriteRenderer);
    fields("BuildPlatformSpriteRenderer", BuildPlatformSpriteRenderer);
    fields("SlotsPlatformSprites", SlotsPlatformSprites);
    fields("BuildDust", BuildDust);
}

void ConveyorBeltMachine::OnEnable() {
    WhileEnabled(PibblesManager::OnPibbleEarned, [this](const std::string& id) {
        // Before the first Populate there is no Pibble to compare with, and the event is raised
        // for others' Pibbles too.
        if (initialized_ && id == pibbleID_) UpdatePibbleSkeleton();
    });
}

void ConveyorBeltMachine::OnUpdate() {
    // Counted from the latest tap, so taps prolong the speed-up but do not add to it: after taps
    // at 0 and 0.6 seconds it ends just past 1.6.
    if (isMachineAccelerated_ && Time::Now() - lastMachineAccelerationTime_ > MACHINE_ACCELERATION_DURATION) {
        isMachineAccelerated_ = false;
        MachineSkeleton->TimeScale = 1;
    }
}

void ConveyorBeltMachine::OnLateUpdate() {
    // Set again each frame, so the Pibble stays on its point if that moves. Without the check,
    // data_ would be null before the first Populate.
    if (initialized_) PibbleSkeleton->GetTransform().SetPosition(data_->PibblePosition->Position());
}

std::string ConveyorBeltMachine::GeneratorName() const {
    return machineModel_ != nullptr ? machineModel_->Generator : "";
}

bool ConveyorBeltMachine::IsBought() const {
    return PraloGeneratorManager::Instance()->GetGeneratorAmount(GeneratorName()) > 0;
}

void ConveyorBeltMachine::Populate(const ConveyorBeltMachineModel& row,
                                   ConveyorBelt::ConveyorBeltMachineData& place) {
    machineModel_ = &row;
    data_ = &place;
    pibbleID_ = PraloGeneratorManager::Instance()->GetPibbleOf(row.Generator);

    const bool bought = IsBought();
    // Must be worked out before ShowMachine fills slots_. An earlier Populate that left no slots
    // means that the station was not bought then; one that is already bought at the first Populate
    // appears without the animation.
    const bool justBuilt = initialized_ && bought && slots_.empty();
    MachineSkeleton->Owner().SetActive(bought);
    if (auto* tapArea = Owner().Get<Collider>()) tapArea->SetEnabled(bought);
    SlotsPlatformSpriteRenderer->Owner().SetActive(bought && place.SlotsPlatformPosition);
    if (bought) {
        ShowMachine();
    } else {
        ShowBuildPlatform();
    }
    if (justBuilt) PlayBuildAnimation();
    UpdatePibbleSkeleton();

    // Subscribes once, however often Populate runs. The flag is set last, so that
    // UpdatePibbleSkeleton can tell the first showing, where the Pibble does not grow in, from
    // later ones.
    if (!std::exchange(initialized_, true)) {
        WhileAlive(GeneratorManager::OnAutomateGeneration, &ConveyorBeltMachine::StationAutomated);
    }
}

void ConveyorBeltMachine::ShowBuildPlatform() {
    const auto next = PraloGeneratorManager::Instance()->GetNextGeneratorToUnlock();
    // Of the stations not yet bought, only the one that is next to unlock shows its platform.
    BuildPlatformSpriteRenderer->Owner().SetActive(next && next->Name == GeneratorName());
    BuildPlatformSpriteRenderer->FlipX = !data_->FlipSpriteRenderer;
    BuildPlatformSpriteRenderer->GetTransform().SetPosition(data_->OriginReferencePosition->Position());
}

void ConveyorBeltMachine::ShowMachine() {
    const int slotsCount = machineModel_->SlotsCount;
    BuildPlatformSpriteRenderer->Owner().SetActive(false);
    MachineSkeleton->GetTransform().SetLocalScale({data_->FlipSpriteRenderer ? 1 : -1, 1});
    if (data_->SlotsPlatformPosition) {
        // A station of one slot uses sprite 0. With a platform, SlotsCount must lie between 1 and
        // the number of sprites, or at() throws.
        SlotsPlatformSpriteRenderer->SetSprite(SlotsPlatformSprites.at(slotsCount - 1));
        SlotsPlatformSpriteRenderer->FlipX = data_->FlipSpriteRenderer;
        SlotsPlatformSpriteRenderer->GetTransform().SetPosition(data_->SlotsPlatformPosition->Position());
    }
    // The old slots go back first; otherwise a second Populate would add to the list, and
    // positions in slots_ would no longer match slot numbers.
    ReturnSlots();
    for (int index = 0; index < slotsCount; ++index) AddSlot(index);
}

void ConveyorBeltMachine::PlayBuildAnimation() {
    // Needs ShowMachine to have run, since the scale set there is the one to grow to, and the
    // slots must exist.
    GrowIn(*MachineSkeleton);
    for (const auto& slot : slots_) GrowIn(*slot);
    BuildDust->Play();
}

void ConveyorBeltMachine::AddSlot(int index) {
    // The place must have at least as many slots as the row's SlotsCount, or at() throws.
    ConveyorBelt::ConveyorBeltMachineSlotData& place = data_->Slots.at(index);
    const GameObject& object =
        ConveyorBelt::TakeFromPool(machineModel_->PrefabName + "_processor", place.SlotTransform->Owner());
    // The slot is recorded twice: in the belt's data for this place, and in slots_, where its
    // position is its index.
    place.Slot = object.Get<ConveyorBeltMachineSlot>();
    slots_.push_back(place.Slot);
    place.Slot->Populate(*data_, place, index, data_->FlipSpriteRenderer);
}

void ConveyorBeltMachine::ReturnSlots() {
    for (const auto& slot : std::exchange(slots_, {})) {
        // The product is given up before the slot enters the pool, so that it does not go along
        // with it.
        slot->DropProduct();
        GameplayPool::Pool()->PoolObject(&slot->Owner());
    }
}

void ConveyorBeltMachine::UnlockSlot(int slot) {
    ConveyorBeltMachineSlot* unlocked = GetSlot(slot);
    // Covers a station that is not bought as well as a bad index, which also keeps the lookup in
    // data_->Slots within range.
    if (unlocked == nullptr) return;
    // The slot is already on the floor and is only filled in again. It asks PraloGeneratorManager
    // whether it is unlocked, so the unlocking must be recorded there before this call.
    unlocked->Populate(*data_, data_->Slots[slot], slot, data_->FlipSpriteRenderer);
    GrowIn(*unlocked);
}

ConveyorBeltMachineSlot* ConveyorBeltMachine::GetSlot(int index) const {
    return index >= 0 && index < std::ssize(slots_) ? slots_[index].Get() : nullptr;
}

bool ConveyorBeltMachine::HasProductInAnySlot() const {
    return std::ranges::any_of(slots_, [](const auto& slot) { return slot->HasProduct(); });
}

void ConveyorBeltMachine::ClearSlots() {
    for (const auto& slot : slots_) slot->Clear();
}

void ConveyorBeltMachine::UpdatePibbleSkeleton() {
    const auto pibbles = PibblesManager::Instance();
    const bool atWork = IsBought() && PraloGeneratorManager::Instance()->IsAutomated(GeneratorName()) &&
                        !pibbleID_.empty() && pibbles->IsPibbleUnlocked(pibbleID_);
    const Asset<SkeletonData> figure = atWork ? pibbles->GetPibbleSkeleton(pibbleID_) : Asset<SkeletonData>{};
    // Read before SetActive changes it: the Pibble grows in only when it was hidden until now, and
    // not when it is merely refreshed.
    const bool arrives = initialized_ && !PibbleSkeleton->Owner().ActiveSelf();
    PibbleSkeleton->Owner().SetActive(static_cast<bool>(figure));
    if (!figure) return;

    PibbleSkeleton->SetData(figure, pibbleID_ == "drubbelo" ? "normal" : "rank_01");
    PibbleSkeleton->SetAnimation("idle", true);
    if (arrives) GrowIn(*PibbleSkeleton);
}

void ConveyorBeltMachine::StationAutomated(const std::string& generator) {
    if (generator != GeneratorName()) return;
    // Starts what waited for a tap: slots that hold a product, and those of the base station.
    // TryGenerate itself passes over slots that are empty or in the middle of a move.
    for (const auto& slot : slots_) slot->TryGenerate();
    UpdatePibbleSkeleton();
}

void ConveyorBeltMachine::OnClick() {
    // A tap that moves no production gives no sound, speed-up or event.
    if (!initialized_ ||
        !PraloGeneratorManager::Instance()->TryIncreaseGeneratorProduction(GeneratorName())) {
        return;
    }
    MachineSkeleton->TimeScale = AcceleratedTimeScale;
    isMachineAccelerated_ = true;
    lastMachineAccelerationTime_ = Time::Now();
    AudioManager::Play("magic_hat_out");
    OnMachineClicked.Raise(GeneratorName());
    PlayTapAnimation();
}

void ConveyorBeltMachine::PlayTapAnimation() {
    // The flag stays up for the cooldown: of taps at 0, 0.1 and 0.3 seconds, the first and the
    // third play the animation.
    if (std::exchange(runningTapAnimation_, true)) return;
    MachineSkeleton->SetAnimation("tap", false);
    MachineSkeleton->AddAnimation("animation", true);
    CallAfter(Seconds(TapAnimationCooldown), [this] { runningTapAnimation_ = false; });
}
