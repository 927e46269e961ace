/*
 * Shows the state of one machine slot: its production bar and tap invitation, and the offer to buy
 * it while it is locked. Populate ties the overlay to a slot and resets both parts at once; after
 * that, events filtered by station and slot switch the pieces through PopUp. The per-frame updates
 * fill the bar, follow the machine and close the offer on a touch elsewhere. The offer's two flags
 * change before their animations start, so code that runs later goes by the flags and not by what
 * is still moving on the screen.
 */
#include "game/factory/rows/pralo_generator_slot_grid_item.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/machines/conveyor_belt_machine_slot.h"
#include "game/factory/rows/pop_up.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/panels/panels_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {

/// In world units.
constexpr float HeightOverCover = 0.1F;

}  // namespace

void PraloGeneratorSlotGridItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ProductionProgressBar", ProductionProgressBar);
    fields("UnlockPanel", UnlockPanel);
    fields("UnlockButton", UnlockButton);
    fields("UnlockButtonLabel", UnlockButtonLabel);
    fields("UnlockIndicator", UnlockIndicator);
    fields("TapIndicator", TapIndicator);
    fields("GenerateButton", GenerateButton);
    fields("CostFormatterName", CostFormatterName);
    fields("OpenUnlockPanelButtonImage", OpenUnlockPanelButtonImage);
    fields.Operation("OnGenerateButtonClicked", this, &PraloGeneratorSlotGridItem::OnGenerateButtonClicked);
    fields.Operation("OnUnlockButtonClicked", this, &PraloGeneratorSlotGridItem::OnUnlockButtonClicked);
    fields.Operation("OpenUnlockPanel", this, &PraloGeneratorSlotGridItem::OpenUnlockPanel);
}

void PraloGeneratorSlotGridItem::OnEnable() {
    // Wraps a member function for events that carry a station, a slot and possibly more arguments.
    // The extra ones are dropped, and the reaction runs only when both station and slot are this
    // overlay's.
    const auto forThisSlot = [this](auto reaction) {
        return [this, reaction](const std::string& generator, int slot, const auto&... /*product*/) {
            if (generator == GeneratorName() && slot == slotIndex_) std::invoke(reaction, this);
        };
    };
    using Overlay = PraloGeneratorSlotGridItem;
    WhileEnabled(ConveyorBeltMachineSlot::OnProductPulled, forThisSlot(&Overlay::ProductPulled));
    WhileEnabled(ConveyorBeltMachineSlot::OnProductPushed, forThisSlot(&Overlay::SlotEmptied));
    WhileEnabled(ConveyorBeltMachineSlot::OnSlotForceClear, forThisSlot(&Overlay::SlotEmptied));
    WhileEnabled(ConveyorBeltMachineSlot::OnSlotReadyForManualGeneration, forThisSlot(&Overlay::InviteTap));
    WhileEnabled(PraloGeneratorManager::OnGenerationStarted, forThisSlot(&Overlay::GenerationStarted));

    WhileEnabled(ResourceManager::OnResourceBalanceChanged, [this](const std::string& resource, double) {
        // Slot prices are always made in points, so no other balance can change the offer.
        if (resource == ResourceManager::POINTS) RefreshUnlockIndicator();
    });
    WhileEnabled(OnOpenUnlockPanelClicked, [this](const std::string& generator) {
        // The overlay that opens its panel raises this event itself, and must not close on its own
        // call.
        if (generator != GeneratorName()) CloseUnlockPanel();
    });
    WhileEnabled(MainCamera::OnTouch, &Overlay::CloseUnlockPanel);
    // Back with no dialog open closes the offer, as it would close a dialog.
    WhileEnabled(PanelsManager::OnAttemptToExit, &Overlay::CloseUnlockPanel);
}

void PraloGeneratorSlotGridItem::Populate(std::shared_ptr<GeneratorItemModel> generatorModel,
                                          int generatorIndex, int slotIndex,
                                          const ConveyorBelt::ConveyorBeltMachineSlotData& slotData) {
    generatorModel_ = std::move(generatorModel);
    generatorIndex_ = generatorIndex;
    slotIndex_ = slotIndex;
    // Keeps the address and not a copy, so the caller's slot data must outlive the overlay's use
    // of it. It is set, like the name and index, before the resets, which look the slot up by
    // them.
    slotData_ = &slotData;
    ResetProduction();
    ResetUnlocking();
}

std::string PraloGeneratorSlotGridItem::GeneratorName() const {
    return generatorModel_ ? generatorModel_->Name : "";
}

bool PraloGeneratorSlotGridItem::HasProduct() const {
    return slotData_ != nullptr && slotData_->Slot && slotData_->Slot->HasProduct();
}

bool PraloGeneratorSlotGridItem::IsUnlocked() const {
    // Slots are unlocked in order from 0: with 2 unlocked, slots 0 and 1 pass and slot 2 does not.
    return slotIndex_ < PraloGeneratorManager::Instance()->GetMachineUnlockedSlots(GeneratorName());
}

bool PraloGeneratorSlotGridItem::IsGenerating() const {
    const GeneratorSlot* record = PraloGeneratorManager::Instance()->GetSlot(GeneratorName(), slotIndex_);
    // A slot without a record counts as idle.
    return record != nullptr && record->IsGenerating();
}

bool PraloGeneratorSlotGridItem::IsManual() const {
    return !PraloGeneratorManager::Instance()->IsAutomated(GeneratorName());
}

void PraloGeneratorSlotGridItem::OnUpdate() {
    CloseOnTouchElsewhere();
    if (!generatorModel_ || !ProductionProgressBar->Owner().ActiveSelf()) return;
    // A finished cycle has no time left on it, but its bar stays full while the product leaves.
    if (!IsGenerating()) return ProductionProgressBar->UpdateValues(1, 1);
    const auto stations = PraloGeneratorManager::Instance();
    ProductionProgressBar->UpdateValues(
        stations->GetGeneratorProductionTime(generatorModel_->Name, slotIndex_),
        stations->GetProductionInterval(*generatorModel_, false));
}

void PraloGeneratorSlotGridItem::OnLateUpdate() {
    if (slotData_ == nullptr || !slotData_->Slot) return;
    const ConveyorBeltMachineSlot& slot = *slotData_->Slot;
    const Affine view = MainCamera::Instance()->Camera->View();
    const Vec2 foot = slot.SlotSkeletonAnimation->GetTransform().Position();
    // The overlay floats just above the slot's current top: at a height of 0.9 it sits 1.0 above
    // the foot. The button that opens the offer is placed on the slot itself.
    GetTransform().SetPosition(view.Apply(foot + Vec2{0, slot.GetCurrentHeight() + HeightOverCover}));
    OpenUnlockPanelButtonImage->GetTransform().SetPosition(view.Apply(slot.GetTransform().Position()));
}

// Production.

void PraloGeneratorSlotGridItem::ResetProduction() {
    // Set and not Show or Hide, because a pooled overlay may still be in the middle of a motion
    // from its previous slot.
    PopUp::Set(ProductionProgressBar->Owner(), IsGenerating());
    PopUp::Set(*TapIndicator, false);
    OfferIfFreeBaseSlot();
}

void PraloGeneratorSlotGridItem::OfferIfFreeBaseSlot() const {
    // Only the base station's slots invite a tap just for being free. Those of other stations get
    // their button hidden here, and wait for a pulled product or the event for manual generation.
    const bool free = generatorIndex_ == 0 && IsUnlocked() && IsManual() && !IsGenerating();
    ShowGenerateButton(free);
    if (free) InviteTap();
}

void PraloGeneratorSlotGridItem::ShowGenerateButton(bool shown) const {
    // Hidden by scale alone; the object stays active.
    GenerateButton->GetTransform().SetLocalScale(shown ? 1 : 0);
}

void PraloGeneratorSlotGridItem::InviteTap() const {
    // The invitation is dropped if a cycle is already running by the time it arrives.
    if (!IsGenerating()) PopUp::Show(*TapIndicator);
}

void PraloGeneratorSlotGridItem::ProductPulled() const {
    // A cycle from before a restart may still be running, and takes the product over.
    if (!IsManual() || IsGenerating()) return;
    // On a manual station the pulled product waits for a tap, so the button takes the place of the
    // bar until GenerationStarted swaps them back.
    ShowGenerateButton(true);
    PopUp::Hide(ProductionProgressBar->Owner());
}

void PraloGeneratorSlotGridItem::SlotEmptied() const {
    PopUp::Hide(ProductionProgressBar->Owner());
    PopUp::Hide(*TapIndicator);
    // Comes after the hiding, so that on a free base slot the new invitation replaces the
    // shrinking one and not the other way round.
    OfferIfFreeBaseSlot();
}

void PraloGeneratorSlotGridItem::GenerationStarted() const {
    PopUp::Show(ProductionProgressBar->Owner());
    PopUp::Hide(*TapIndicator);
    ShowGenerateButton(false);
}

void PraloGeneratorSlotGridItem::OnGenerateButtonClicked() {
    PraloGeneratorManager::Instance()->Generate(GeneratorName(), slotIndex_);
}

// Buying the slot.

bool PraloGeneratorSlotGridItem::IsNextToUnlock() const {
    const auto stations = PraloGeneratorManager::Instance();
    // An unowned station offers no slot, even though its count of unlocked slots may equal this
    // index.
    return stations->GetGeneratorAmount(GeneratorName()) > 0 &&
           stations->GetMachineUnlockedSlots(GeneratorName()) == slotIndex_;
}

bool PraloGeneratorSlotGridItem::CanBeUnlocked() const {
    return unlockCost_ && IsNextToUnlock() && unlockCost_->HasEnough();
}

void PraloGeneratorSlotGridItem::ResetUnlocking() {
    unlockCost_ = nullptr;
    const ConveyorBeltMachineModel* machine =
        PraloGeneratorManager::Instance()->GetMachineModel(GeneratorName());
    // The cost stays null, and with it the offer closed, for an unlocked slot, for slot 0, without
    // a machine model and beyond the end of the price list. Prices are indexed by the slot itself:
    // slot 2 costs SlotCosts[2].
    if (!IsUnlocked() && slotIndex_ > 0 && machine != nullptr &&
        slotIndex_ < std::ssize(machine->SlotCosts)) {
        unlockCost_ = std::make_shared<ResourceCost>(ResourceManager::POINTS, machine->SlotCosts[slotIndex_]);
        UnlockButtonLabel->SetText(
            ResourceCostExtension::GetCostIconString(unlockCost_.get()) + " " +
            FormatHelper::Instance()->FormatNumber(unlockCost_->Amount, CostFormatterName));
    }

    unlockPanelOpen_ = false;
    unlockIndicatorShown_ = false;
    PopUp::Set(*UnlockPanel, false);
    PopUp::Set(*UnlockIndicator, false);
    // Depends on the turn of the slot and not on the balance, so the price can be looked up before
    // it is affordable.
    OpenUnlockPanelButtonImage->SetActive(unlockCost_ && IsNextToUnlock());
    // Last, because it needs the new cost and starts from the cleared flags: an affordable slot
    // then pops its indicator up afresh.
    RefreshUnlockIndicator();
}

void PraloGeneratorSlotGridItem::RefreshUnlockIndicator() {
    const bool affordable = CanBeUnlocked();
    // Set before the early return below, since the balance can change while the panel is open and
    // the indicator stays hidden.
    UnlockButton->SetInteractable(affordable);

    const bool shown = affordable && !unlockPanelOpen_;
    // Only a change starts a motion. Otherwise each change of the points balance would restart the
    // pop-up.
    if (std::exchange(unlockIndicatorShown_, shown) == shown) return;
    if (shown) {
        PopUp::Show(*UnlockIndicator);
    } else {
        PopUp::Hide(*UnlockIndicator);
    }
}

void PraloGeneratorSlotGridItem::OpenUnlockPanel() {
    if (std::exchange(unlockPanelOpen_, true)) return;
    // Cleared by hand because the indicator is hidden below. Left true, the next balance change
    // would start a second Hide without a callback, replacing this one, and the panel would not
    // appear.
    unlockIndicatorShown_ = false;
    // The panel reaches over the neighbouring slots.
    Owner().SetAsLastSibling();
    PopUp::Hide(*UnlockIndicator, Guarded([this] {
        // The offer may have been closed while the indicator was shrinking; the panel then stays
        // hidden.
        if (unlockPanelOpen_) PopUp::Show(*UnlockPanel);
    }));
    OnOpenUnlockPanelClicked.Raise(GeneratorName());
}

void PraloGeneratorSlotGridItem::CloseUnlockPanel() {
    if (!std::exchange(unlockPanelOpen_, false)) return;
    // The flag is already false when the callback runs, so an affordable slot gets its indicator
    // back, but only once the panel is gone.
    PopUp::Hide(*UnlockPanel, Guarded([this] { RefreshUnlockIndicator(); }));
}

void PraloGeneratorSlotGridItem::CloseOnTouchElsewhere() {
    if (!unlockPanelOpen_) return;
    const auto on = [](const GameObject& object, Vec2 point) {
        return object.ActiveInHierarchy() && object.GetRect()->WorldBounds().Contains(point);
    };
    for (const Touch& touch : Input::Touches()) {
        // Only a touch that begins in this frame counts, so a finger dragged off the panel does
        // not close it. Touches on the panel or its opening button are left to those.
        if (touch.Phase != TouchPhase::Began || on(*UnlockPanel, touch.Position) ||
            on(*OpenUnlockPanelButtonImage, touch.Position))
            continue;
        return CloseUnlockPanel();
    }
}

void PraloGeneratorSlotGridItem::OnUnlockButtonClicked() {
    // Asked again at the tap, as the balance or the slot's turn may have changed. The unlock call
    // below names only the station, so this check is what ties the purchase to this overlay's
    // slot.
    if (!CanBeUnlocked()) return;
    unlockCost_->DeductCost("UnlockGeneratorSlot", true);
    PraloGeneratorManager::Instance()->UnlockGeneratorSlot(GeneratorName());
    // Does nothing if the unlock has already populated this overlay again, since ResetUnlocking
    // clears the flag.
    CloseUnlockPanel();
    AudioManager::Play("sp_field");
}
