/*
 * Lets an object answer two events of the stage named by TutorialId and StageName: at the start
 * the camera moves to the station, and when the highlight is shown the object is handed over to be
 * lifted. Both handlers ask Answers, which ends in the virtual Matches, where the subclasses
 * compare their own item with GeneratorName. Matches runs anew for each event, so the two answers
 * can differ.
 */
#include "game/meta/tutorials/highlight_responders.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/camera/scene_raycaster.h"
#include "game/factory/machines/conveyor_belt_machine.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "game/factory/rows/pralo_generator_slot_grid_item.h"
#include "sdk/presentation/tutorials/tutorials_events.h"

namespace {
/// How far the middle of the view may lie below and above a machine, in world units, for the machine to
/// clear the stage's caption and its card the navigation bar.
constexpr float ViewBelowMachine = 0;
constexpr float ViewAboveMachine = 3.3F;
}  // namespace

void StationHighlightResponder::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("StageName", StageName);
    fields("TranslatePosition", TranslatePosition);
    fields("GeneratorName", GeneratorName);
}

void StationHighlightResponder::OnEnable() {
    WhileEnabled(TutorialsEvents::OnStageStarted,
                 [this](const std::string& id, const TutorialStageModel& stage) {
                     if (Answers(id, stage.Name)) BringStationIntoView();
                 });
    WhileEnabled(TutorialsEvents::OnHighlightTutorialShown,
                 [this](const std::string& id, const std::string& stageName) {
                     if (Answers(id, stageName)) Answer();
                 });
}

bool StationHighlightResponder::Answers(const std::string& tutorialId, const std::string& stageName) const {
    // Matches comes last, so the item's reference is followed just for the stage that is meant.
    return tutorialId == TutorialId && stageName == StageName && Matches();
}

void StationHighlightResponder::Answer() {
    TutorialsEvents::HighlightItem(&Owner(), TranslatePosition);
}

void StationHighlightResponder::BringStationIntoView() const {
    const auto camera = MainCamera::Instance();
    // The belt must already know GeneratorName, as the machine's position is followed directly.
    const float machine =
        ConveyorBelt::Instance()->GetMachineData(GeneratorName)->MachinePosition->Position().y;
    Vec2 view = camera->CurrentVirtualCamera->ViewCenter();
    // Moves the view no further than needed and leaves x alone. For a machine at y 10 the range is
    // 10 to 13.3: a view at 8 goes to 10, one at 15 to 13.3, and one at 12 stays.
    view.y = std::clamp(view.y, machine - ViewBelowMachine, machine + ViewAboveMachine);
    camera->CenterOnPosition(view, CAMERA_MOVE_DURATION, 0, Ease::InOutSine);
}

void TutorialHighlightGeneratorGridItem::Describe(Fields& fields) {
    StationHighlightResponder::Describe(fields);
    fields("GeneratorGridItem", GeneratorGridItem);
}

bool TutorialHighlightGeneratorGridItem::Matches() const {
    return GeneratorGridItem->GeneratorName() == GeneratorName;
}

void TutorialHighlightMachine::Describe(Fields& fields) {
    StationHighlightResponder::Describe(fields);
    fields("Machine", Machine);
}

bool TutorialHighlightMachine::Matches() const {
    return Machine->GeneratorName() == GeneratorName;
}

void TutorialHighlightMachine::Answer() {
    // Stays off after this call. Release in TutorialStageWithHighlightPralo turns it on again, as
    // does the tap on the station that the level 2 lesson asks for.
    SceneRaycaster::Instance()->UICheckEnabled = false;
    StationHighlightResponder::Answer();
}

void TutorialHighlightSlot::Describe(Fields& fields) {
    StationHighlightResponder::Describe(fields);
    fields("SlotGridItem", SlotGridItem);
    fields("SlotIndex", SlotIndex);
    fields("RequireProduct", RequireProduct);
}

bool TutorialHighlightSlot::Matches() const {
    if (SlotGridItem->GeneratorName() != GeneratorName) return false;
    // With RequireProduct, slots 0 and 2 both answer if both hold a product; without it, SlotIndex
    // 2 picks slot 2 alone. A slot filled between the stage's start and its highlight is lifted,
    // though it did not move the camera.
    return RequireProduct ? SlotGridItem->HasProduct() : SlotGridItem->SlotIndex() == SlotIndex;
}
