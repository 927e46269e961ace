/*
 * Moves one tutorial through its stages. StartStage opens the current stage's panel;
 * StageCompleted advances the number, saves at a milestone, and then either announces the next
 * stage or ends the tutorial. The stage number is both the count of stages done and the index of
 * the stage that runs or comes next, and it must move together with CurrentStage and the started
 * flag. The tutorials manager must exist for nearly all of this, while analytics may be absent.
 */
#include "sdk/presentation/tutorials/tutorial_handler.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/tutorials/tutorial_stage.h"
#include "sdk/presentation/tutorials/tutorial_trigger.h"
#include "sdk/presentation/tutorials/tutorials_events.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace TalwickSdk {

namespace {

void TrackStage(const std::string& tutorialId, const std::string& stageName, int index,
                const std::string& result) {
    if (const auto analytics = AnalyticsManager::Instance()) {
        analytics->TrackTutorialEvent(tutorialId, stageName, index, result);
    }
}

// Null for a missing panel and for a panel without the component, so a stage can use a plain
// panel.
TutorialStage* StageOn(const PanelGameObject* panel) {
    return panel != nullptr ? panel->Owner().Get<TutorialStage>() : nullptr;
}

}  // namespace

void TutorialHandler::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("TutorialActiveInEventMode", TutorialActiveInEventMode);
    fields("TutorialPanelsManagerId", TutorialPanelsManagerId);
    fields("Dependencies", Dependencies);
    fields("Stages", Stages);
    fields("EarlierSaves", EarlierSaves);
    fields("CurrentStage", CurrentStage);
}

bool TutorialHandler::CheckGameMode() const {
    // The flag allows every mode, not just events; without it only the main game passes.
    return TutorialActiveInEventMode || GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME;
}

bool TutorialHandler::MeetsDependencies() const {
    // An empty list passes.
    return std::ranges::all_of(
        Dependencies, [](const std::string& id) { return TutorialsManager::Instance()->IsCompleted(id); });
}

bool TutorialHandler::HasAnyMilestone() const {
    return std::ranges::any_of(Stages, &TutorialStageModel::IsMilestone);
}

// With milestones at stages 1 and 3 of five, this turns true when the number reaches 4, although
// one stage is still to come.
bool TutorialHandler::IsCompleted() const {
    int lastMilestone = 0;
    for (int number = 0; number < StageCount(); ++number) {
        if (Stages[number].IsMilestone) lastMilestone = number;
    }
    return lastMilestone < currentStageNumber_;
}

bool TutorialHandler::CanStartStage(const std::string& stageName) const {
    if (!CheckGameMode() || currentStageNumber_ >= StageCount()) return false;
    // CurrentStage is empty after a tutorial without milestones has ended and gone back to 0, and
    // then only the first stage may start. The count check above ensures that there is a first
    // stage. Otherwise the started flag keeps a stage from opening twice.
    const bool isNext = CurrentStage.empty() ? stageName == Stages.front().Name
                                             : stageName == CurrentStage && !currentStageStarted_;
    return isNext && MeetsDependencies();
}

void TutorialHandler::LoadTutorialProgress(const TutorialProgressModel& progress) {
    currentStageStarted_ = false;
    // If the list says that a saved 2 now stands for 3, a save of 2 resumes at stage 3. Numbers
    // that are not listed are taken as they are, and negative ones become 0.
    const auto earlier =
        std::ranges::find(EarlierSaves, progress.CurrentStage, &TutorialStageRenumberingModel::Saved);
    currentStageNumber_ = std::max(0, earlier != EarlierSaves.end() ? earlier->Now : progress.CurrentStage);
    // A completed tutorial saves the stage count itself, which has no stage to name.
    if (currentStageNumber_ < StageCount()) CurrentStage = Stages[currentStageNumber_].Name;
}

bool TutorialHandler::StartStage(const std::string& stageName, TutorialTrigger* triggeredBy) {
    if (!CanStartStage(stageName)) return false;
    ShowStage(stageName, triggeredBy);
    return true;
}

void TutorialHandler::ShowStage(const std::string& stageName, TutorialTrigger* triggeredBy) {
    // A copy, since the callbacks below may run after the handler has moved on.
    const TutorialStageModel stage = Stages[currentStageNumber_];
    const int index = GlobalIndex(currentStageNumber_);
    CurrentStage = stage.Name;
    currentStageStarted_ = true;
    // Only for the first stage; a tutorial resumed at a later one does not report a start.
    if (currentStageNumber_ == 0) TutorialsManager::Instance()->TutorialStarted(TutorialId);

    // The panels manager runs these two when it gets to them, so they hold nothing of the handler.
    const auto setUp = [id = TutorialId, stage, trigger = Ref(triggeredBy)](PanelGameObject* panel) {
        if (TutorialStage* component = StageOn(panel)) component->Setup(stage, trigger);
        TutorialsEvents::StageStarted(id, stage);
    };
    const auto shown = [id = TutorialId, name = stage.Name, index](PanelGameObject* panel) {
        const auto analytics = AnalyticsManager::Instance();
        // The index counts across all tutorials, so 0 is the first stage of the very first one.
        if (analytics && index == 0) analytics->TrackTutorialStartedEvent();
        TrackStage(id, name, index, "STARTED");
        if (TutorialStage* component = StageOn(panel)) component->StageShown();
    };

    PanelConfigModel config;
    // The stage's name is also its panel's name, so renaming one means renaming the other.
    config.PanelName = stageName;
    config.UseOverlay = stage.UseOverlay;
    config.AcceptHardwareBack = false;
    LogHelper::LogSdk(fmt::format("Show stage {} ({})", stageName, TutorialId), LogHelper::TUTORIAL_TAG);
    PanelsEvents::ShowNewPanel(config, PanelBehavior::RemoveFromStack, setUp, shown,
                               PanelsManagerIdOf(stage));
}

void TutorialHandler::StageCompleted(const std::string& stageName) {
    // Once a stage is done CurrentStage holds another name or none, so a repeated report of the
    // same stage does not advance twice, provided that stage names differ.
    if (!CheckGameMode() || stageName != CurrentStage || currentStageNumber_ >= StageCount()) return;
    LogHelper::LogSdk(fmt::format("Stage completed {} ({})", stageName, TutorialId), LogHelper::TUTORIAL_TAG);

    // Stage and index are taken before the number moves, because tracking and closing still
    // concern the stage just finished.
    const TutorialStageModel completed = Stages[currentStageNumber_];
    const int index = GlobalIndex(currentStageNumber_);
    currentStageStarted_ = false;
    // Must come before ReachMilestone, which saves this number as the place to resume and asks
    // IsCompleted about it.
    ++currentStageNumber_;
    TrackStage(TutorialId, stageName, index, "COMPLETED");
    if (completed.IsMilestone) ReachMilestone(index);

    if (currentStageNumber_ < StageCount()) {
        MoveOnFrom(completed);
    } else {
        EndAfter(completed);
    }
}

void TutorialHandler::ReachMilestone(int index) {
    const auto manager = TutorialsManager::Instance();
    const auto analytics = AnalyticsManager::Instance();
    if (analytics) analytics->TrackMilestoneEvent(index);
    // Of five stages with milestones at 1 and 3, finishing stage 1 saves 2, so a later load
    // resumes at stage 2. Finishing stage 3 saves 5 and not 4, so the stage after the last
    // milestone is not offered again after a load.
    manager->SaveTutorialProgress(TutorialId, IsCompleted() ? StageCount() : currentStageNumber_);
    // The end is therefore reported at the last milestone of the last tutorial, even if stages
    // follow it.
    if (analytics && IsCompleted() && manager->IsLastTutorial(TutorialId))
        analytics->TrackTutorialEndedEvent();
}

void TutorialHandler::MoveOnFrom(const TutorialStageModel& completed) {
    const TutorialStageModel& next = Stages[currentStageNumber_];
    // Set before the panel closes, since its triggers may ask for a stage while it does.
    CurrentStage = next.Name;
    // On one panels manager, the next stage's panel replaces this one by itself.
    if (completed.OverridePanelManagerId || next.OverridePanelManagerId) {
        PanelsEvents::Back(PanelsManagerIdOf(completed));
    }
    // Only announces the stage; it opens when StartStage is called for it.
    TutorialsEvents::StageIsReadyToStart(TutorialId, next.Name);
}

void TutorialHandler::EndAfter(const TutorialStageModel& completed) {
    CurrentStage.clear();
    PanelsEvents::Back(PanelsManagerIdOf(completed));
    // Lets a tutorial without milestones run again, and makes IsCompleted false again. With
    // milestones the number stays at the stage count, and CanStartStage refuses from then on.
    if (!HasAnyMilestone()) currentStageNumber_ = 0;
    TutorialsManager::Instance()->TutorialCompleted(TutorialId);
}

bool TutorialHandler::SkipTutorial() {
    if (!CheckGameMode()) return false;
    // One past the number that a finished tutorial has: 6 for five stages. It is above any
    // milestone, so IsCompleted holds, even for an empty list of stages.
    currentStageNumber_ = StageCount() + 1;
    LogHelper::LogSdk(fmt::format("Tutorial skipped ({})", TutorialId), LogHelper::TUTORIAL_TAG);
    TrackStage(TutorialId, CurrentStage, GlobalIndex(currentStageNumber_), "SKIPPED");
    PanelsEvents::Back(TutorialPanelsManagerId);
    currentStageStarted_ = false;
    TutorialsManager::Instance()->TutorialCompleted(TutorialId);
    return true;
}

bool TutorialHandler::ResetTutorial() {
    if (!CheckGameMode()) return false;
    // Goes through the normal load, which also clears the started flag and names the first stage
    // again, so that it can start anew.
    LoadTutorialProgress({TutorialId, 0});
    LogHelper::LogSdk(fmt::format("Tutorial reset ({})", TutorialId), LogHelper::TUTORIAL_TAG);
    TrackStage(TutorialId, CurrentStage, GlobalIndex(0), "RESET");
    return true;
}

// The override flag decides, not the id, so an id set without the flag has no effect.
int TutorialHandler::PanelsManagerIdOf(const TutorialStageModel& stage) const {
    return stage.OverridePanelManagerId ? stage.OverridenPanelManagerId : TutorialPanelsManagerId;
}

// If the tutorial's first stage has index 7, its stage number 2 has index 9.
int TutorialHandler::GlobalIndex(int stageNumber) const {
    return TutorialsManager::Instance()->GetStartingTutorialIndex(TutorialId) + stageNumber;
}

}  // namespace TalwickSdk
