/*
 * Carries a product through one slot and picks the animation to match. Pull and Push start a move
 * and note it in transfer_; the end of its animation leads through AnimationCompleted to
 * CompletePull or CompletePush, which announce the result. Between the two runs the cycle, whose
 * record is kept by PraloGeneratorManager under the station's name and the slot's index. While
 * transfer_ is not None, other code here must not replace the animation, as the move waits for its
 * end.
 */
#include "game/factory/machines/conveyor_belt_machine_slot.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/machines/pralo_follow_bone.h"
#include "sdk/presentation/tutorials/tutorials_events.h"

namespace {

constexpr std::string_view OPEN_IDLE_ANIMATION = "1_open_idle";
constexpr std::string_view OPEN_IDLE_MOTHER_ANIMATION = "1_open_idle_mother";
constexpr std::string_view OPEN_IDLE_MOTHER_ANIMATION_OFF = "1_open_idle_mother_blocked";
constexpr std::string_view PRODUCT_PULLED_ANIMATION = "2_pralo_in";
constexpr std::string_view CLOSE_IDLE_ANIMATION = "3_closed_(manualOnly)";
constexpr std::string_view GENERATING_ANIMATION = "4_producing";
constexpr std::string_view PRODUCT_PUSHED_ANIMATION = "5_pralo_out";

constexpr const char* PraloBone = "pralo";
constexpr const char* CoverBone = "button";
constexpr float HeightWithoutCover = 0.6F;

/// Sorting orders of a product: on the belt, and over everything while it goes in or out.
constexpr int RidingOrder = 0;
constexpr int MovingOrder = 1;

}  // namespace

void ConveyorBeltMachineSlot::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SlotSkeletonAnimation", SlotSkeletonAnimation);
    fields("EmptySlotSpriteRenderer", EmptySlotSpriteRenderer);
}

void ConveyorBeltMachineSlot::OnEnable() {
    WhileEnabled(SlotSkeletonAnimation->OnComplete, &ConveyorBeltMachineSlot::AnimationCompleted);
    WhileEnabled(PraloGeneratorManager::OnGenerationStarted, &ConveyorBeltMachineSlot::GenerationStarted);
    WhileEnabled(GeneratorManager::OnAutomateGeneration, &ConveyorBeltMachineSlot::RefreshSkin);
    WhileEnabled(GeneratorManager::OnDeautomateGeneration, &ConveyorBeltMachineSlot::RefreshSkin);
    WhileEnabled(TutorialsEvents::OnStageStarted, &ConveyorBeltMachineSlot::TutorialStageStartedBhv);
}

void ConveyorBeltMachineSlot::Populate(const ConveyorBelt::ConveyorBeltMachineData& machineData,
                                       const ConveyorBelt::ConveyorBeltMachineSlotData& slotData,
                                       int slotIndex, bool flip) {
    // The slot may come from the pool or be filled in again, so a product and a move left from
    // before are ended first.
    DropProduct();
    generatorName_ = machineData.GeneratorName;
    machineIndex_ = machineData.Index;
    beltIndex_ = slotData.BeltIndex;
    slotIndex_ = slotIndex;

    SlotSkeletonAnimation->Owner().SetActive(IsUnlocked());
    EmptySlotSpriteRenderer->Owner().SetActive(!IsUnlocked());
    Transform& skeleton = SlotSkeletonAnimation->GetTransform();
    const float side = flip ? -1 : 1;
    skeleton.SetLocalScale({side, 1});
    // The absolute value makes repeated calls agree: with x at 0.3, a flipped slot gets -0.3, and
    // still -0.3 the next time, where a plain sign change would swing it back.
    skeleton.SetLocalPosition({side * std::abs(skeleton.LocalPosition().x), skeleton.LocalPosition().y});
    EmptySlotSpriteRenderer->FlipX = flip;

    RefreshSkin(generatorName_);
    // From here on the manager is asked about this slot, so the name and the indices must be set
    // by now. The idle look comes before TryGenerate, so that it cannot cover the animation of a
    // cycle that starts there.
    ShowWithoutProduct();
    if (IsAutomated()) TryGenerate();
}

bool ConveyorBeltMachineSlot::IsUnlocked() const {
    // Slots open in order: with two unlocked, indices 0 and 1 are open and 2 is locked.
    return slotIndex_ < PraloGeneratorManager::Instance()->GetMachineUnlockedSlots(generatorName_);
}

bool ConveyorBeltMachineSlot::IsAutomated() const {
    return PraloGeneratorManager::Instance()->IsAutomated(generatorName_);
}

bool ConveyorBeltMachineSlot::IsGenerating() const {
    const GeneratorSlot* record = PraloGeneratorManager::Instance()->GetSlot(generatorName_, slotIndex_);
    return record != nullptr && record->IsGenerating();
}

float ConveyorBeltMachineSlot::GetCurrentHeight() const {
    if (const auto cover = SlotSkeletonAnimation->FindBone(CoverBone)) return cover->Position.y;
    Log::Warning("Generator {} slot has no cover bone", generatorName_);
    return HeightWithoutCover;
}

// The cycle.

void ConveyorBeltMachineSlot::TryGenerate() {
    // A product on its way in is started when it arrives, and one on its way out is done.
    if (transfer_ != Transfer::None) return;
    // The base station makes its products itself and can start with empty hands; any other needs
    // one in the slot.
    if (product_ || IsBaseStation()) PraloGeneratorManager::Instance()->Generate(generatorName_, slotIndex_);
}

void ConveyorBeltMachineSlot::GenerationStarted(const std::string& generator, int slot) {
    // A move's animation must reach its end, or the product would never be handed on.
    if (generator == generatorName_ && slot == slotIndex_ && transfer_ == Transfer::None) {
        Loop(GENERATING_ANIMATION);
    }
}

bool ConveyorBeltMachineSlot::Pull(const ConveyorBelt::ProductPtr& product) {
    // Takes products from the station directly before: station 2 accepts an origin of 1, and
    // neither 0 nor 2. A refusal leaves the slot and the product as they were. The product must
    // not be null.
    if (product_ || product->CashedIn || machineIndex_ != product->MachineOriginId + 1 || !IsUnlocked()) {
        return false;
    }
    product_ = product;
    BeginTransfer(Transfer::Pulling, PRODUCT_PULLED_ANIMATION);
    return true;
}

void ConveyorBeltMachineSlot::ForcePullProduct() {
    // During a push the product is on its way out. CompletePull would reset transfer_, and the
    // push would then never be completed.
    if (transfer_ != Transfer::Pushing) CompletePull();
}

void ConveyorBeltMachineSlot::CompletePull() {
    // Reset before Generate is called, because GenerationStarted ignores a slot that is still in a
    // move.
    transfer_ = Transfer::None;
    // Read once, so that the choice between starting at once and waiting for the player stays the
    // same to the end, even if a listener changes the automation.
    const bool automated = IsAutomated();
    Loop(automated || IsGenerating() ? GENERATING_ANIMATION : CLOSE_IDLE_ANIMATION);
    if (automated) PraloGeneratorManager::Instance()->Generate(generatorName_, slotIndex_);
    // A copy, since a listener may clear the slot.
    OnProductPulled.Raise(generatorName_, slotIndex_, ConveyorBelt::ProductPtr(product_));
    if (!automated) OnSlotReadyForManualGeneration.Raise(generatorName_, slotIndex_);
}

void ConveyorBeltMachineSlot::Push(double amount) {
    const auto stations = PraloGeneratorManager::Instance();
    // The slot is empty when the base station makes a product, after a forced pull without one, or
    // when a saved cycle ends after a restart.
    if (!product_) product_ = std::make_shared<ConveyorBelt::Product>();
    product_->ShowAs(stations->GetMachineModel(generatorName_)->ProductName, GetTransform().Position());
    // Marks the product as this station's work, which is what lets the next station pull it.
    product_->MachineOriginId = machineIndex_;
    product_->CurrentBeltIndex = beltIndex_;
    // The price adds up along the belt: a product that came in at 5 and gets 3 here leaves at 8.
    product_->Amount += amount;
    product_->Generator = stations->GetGeneratorByName(generatorName_);
    BeginTransfer(Transfer::Pushing, PRODUCT_PUSHED_ANIMATION);
}

void ConveyorBeltMachineSlot::CompletePush() {
    transfer_ = Transfer::None;
    // The slot is emptied before the event, so a listener finds it free and can already give it
    // another product.
    const ConveyorBelt::ProductPtr product = std::exchange(product_, nullptr);
    product->SceneObject->GetTransform().SetLocalScale(1);
    ShowWithoutProduct();
    OnProductPushed.Raise(generatorName_, slotIndex_, product);
    // In effect this keeps an automated base station going. A later station has no product at this
    // point, or a new one still on its way in, and TryGenerate returns.
    if (IsAutomated()) TryGenerate();
}

void ConveyorBeltMachineSlot::BeginTransfer(Transfer transfer, std::string_view animation) {
    transfer_ = transfer;
    // Played once and not looped, as its end is what completes the move.
    SlotSkeletonAnimation->SetAnimation(animation, false);
    product_->SpriteRenderer->SetSortingOrder(MovingOrder);
    // The product follows this bone of the slot's skeleton until LetGoOfProduct clears it.
    Ref(product_->SceneObject->Get<PraloFollowBone>())->SetBone(SlotSkeletonAnimation, PraloBone);
}

void ConveyorBeltMachineSlot::AnimationCompleted() {
    // The end of an animation that belongs to no move has nothing to complete. Past this check
    // product_ is set, since BeginTransfer runs with a product in hand.
    if (transfer_ == Transfer::None) return;
    // Must come before CompletePush, which empties product_.
    LetGoOfProduct();
    if (transfer_ == Transfer::Pushing) return CompletePush();
    // From here the skeleton draws a pralo of its own under the cover.
    product_->SceneObject->SetActive(false);
    CompletePull();
}

void ConveyorBeltMachineSlot::LetGoOfProduct() const {
    product_->SpriteRenderer->SetSortingOrder(RidingOrder);
    Ref(product_->SceneObject->Get<PraloFollowBone>())->ClearBone();
}

void ConveyorBeltMachineSlot::DropProduct() {
    // Reset even without a product, so that a later animation end is not taken for the end of the
    // dropped move. The cycle's record is left alone; Clear resets that as well.
    transfer_ = Transfer::None;
    if (!product_) return;
    LetGoOfProduct();
    std::exchange(product_, nullptr)->ReturnObject();
}

void ConveyorBeltMachineSlot::Clear() {
    GeneratorSlot* record = PraloGeneratorManager::Instance()->GetSlot(generatorName_, slotIndex_);
    // Without a record nothing happens at all: the product stays and no event is raised.
    if (record == nullptr) return;
    DropProduct();
    *record = {};
    // Comes after the record is reset, because it asks IsGenerating and would otherwise show the
    // producing loop for a cycle that is gone.
    ShowWithoutProduct();
    OnSlotForceClear.Raise(generatorName_, slotIndex_);
    // Nothing else would ever start an automated base station again.
    if (IsAutomated()) TryGenerate();
}

// The look.

void ConveyorBeltMachineSlot::Loop(std::string_view animation) const {
    SlotSkeletonAnimation->SetAnimation(animation, true);
}

void ConveyorBeltMachineSlot::ShowWithoutProduct() const {
    // Cycles are saved and products are not, so after a restart an empty slot may be at work.
    if (IsGenerating()) return Loop(GENERATING_ANIMATION);
    if (!IsBaseStation()) return Loop(OPEN_IDLE_ANIMATION);
    // The flag is set by tutorial stages and matters for the base station alone.
    Loop(useOffIdleAnimation_ ? OPEN_IDLE_MOTHER_ANIMATION_OFF : OPEN_IDLE_MOTHER_ANIMATION);
}

void ConveyorBeltMachineSlot::RefreshSkin(const std::string& generator) {
    if (generator == generatorName_) SlotSkeletonAnimation->SetSkin(IsAutomated() ? "automated" : "manual");
}

void ConveyorBeltMachineSlot::TutorialStageStartedBhv(const std::string& /*tutorialId*/,
                                                      const TutorialStageModel& stage) {
    if (!IsBaseStation()) return;
    if (stage.Name == "01_ProducePralo_01B_LockContent" ||
        stage.Name == "02_UnlockGenerator_05B_LockContent") {
        // Changes no animation by itself; the blocked idle appears when ShowWithoutProduct next
        // picks an idle.
        useOffIdleAnimation_ = true;
    } else if (stage.Name == "02_UnlockGenerator_05_TapOnSlot" ||
               stage.Name == "03_CompleteTask1_02_HighlightTaskBar") {
        useOffIdleAnimation_ = false;
        // Shows the normal idle at once, except during a move, whose animation must run to its
        // end; CompletePush then picks the idle.
        if (transfer_ == Transfer::None) ShowWithoutProduct();
    }
}
