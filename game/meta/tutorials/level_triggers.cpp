#include "game/meta/tutorials/level_triggers.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/camera/scene_raycaster.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/generators/pralo_resource_generator_manager.h"
#include "game/factory/helpers/behaviour_extension.h"
#include "game/factory/machines/conveyor_belt_machine.h"
#include "game/factory/machines/conveyor_belt_machine_slot.h"
#include "game/factory/progression/pralo_tasks_manager.h"
#include "game/factory/progression/progression_manager.h"
#include "game/factory/station_dialog/station_dialog.h"
#include "game/meta/dialogs/panel_manager_instance.h"
#include "game/meta/navigation/navigation_hud.h"
#include "game/meta/prestige/prestige_dialog.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "game/meta/task_bar/task_bar.h"
#include "game/meta/tasks/earning_tasks.h"
#include "game/meta/tutorials/custom_event_stage.h"
#include "game/meta/tutorials/dark_room.h"
#include "game/meta/tutorials/reminders_manager.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/panels/panels_manager.h"
#include "sdk/presentation/tutorials/tutorials_events.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace {

constexpr const char* Level1Mixer = "generator_0AA";
constexpr const char* Level1Oven = "generator_1AA";
constexpr const char* Level2Oven = "generator_1AB";
constexpr const char* Level3Oven = "generator_1AC";

constexpr int MainPanels = 0;
constexpr float ReminderDelay = 5;
/// Of "L2_01_PlayLevel".
constexpr int StagesBeforeFreePlay = 8;
/// Of "L3_00_UpgradeManager".
constexpr int StagesBeforeAutomation = 5;
constexpr int TasksBeforeStationUpgrade = 2;
constexpr int OfflineLessonTaskId = 20;
constexpr int LastRenovationId = 10;
/// The task of "03_CompleteTask1".
constexpr int FirstTaskId = 1;

using TaskPtr = std::shared_ptr<ITaskModel>;

bool TryReminder(const std::string& id, RemindersPanel panel) {
    return TutorialInteractionRemindersManager::Instance()->TryShowReminder(id, ReminderDelay, false, panel);
}

void RemoveReminder(const std::string& id) {
    TutorialInteractionRemindersManager::Instance()->TryRemoveReminder(id);
}

/// None for a task without a card.
std::optional<std::string> ClaimReminder(const ITaskModel& task) {
    const auto bar = TaskBar::Instance();
    const int place = bar ? bar->GetBarIndexForTask(task) : -1;
    if (place < 0) return std::nullopt;
    return "claim_task_" + std::to_string(place);
}

/// A tap only counts on a machine that is working.
void KeepBusy(const std::string& station) {
    const ConveyorBeltMachine* machine = ConveyorBelt::Instance()->GetMachineByName(station);
    if (machine == nullptr || machine->HasProductInAnySlot()) return;
    if (ConveyorBeltMachineSlot* slot = machine->GetSlot(0)) slot->ForcePullProduct();
}

/// None once it has been claimed.
TaskPtr FirstTask() {
    const TaskList& active = TasksManager::Instance()->ActiveTasks();
    const auto found = std::ranges::find(active, FirstTaskId, &ITaskModel::TaskId);
    return found != active.end() ? *found : nullptr;
}

bool IsTimeToUpgradeStation() {
    return ProgressionManager::Instance()->GetTasksCompletedInThisLevel() == TasksBeforeStationUpgrade;
}

}  // namespace

void LevelTutorialTrigger::TryTrigger(const std::string& stageName, std::optional<TutorialAction> action) {
    const auto rule = std::ranges::find_if(TriggerModels, [&](const TutorialTriggerModel& model) {
        return model.StageName == stageName && (!action || model.Action == *action);
    });
    if (rule != TriggerModels.end()) TryTriggerAction(*rule);
}

void LevelTutorialTrigger::TryTriggerAfterReward(std::string stageName) {
    const auto wait = std::make_shared<Subscription>();
    *wait = WhileAlive(TaskGridItem::OnTaskCollectedLootboxClosed,
                       [this, wait, stageName = std::move(stageName)] {
                           wait->Cancel();
                           TryTrigger(stageName);
                       });
}

void LevelTutorialTrigger::GiveExtraSlot(const std::string& station, const std::string& afterTutorial,
                                         const std::string& untilTutorial) {
    const auto tutorials = TutorialsManager::Instance();
    if (!tutorials->IsCompleted(afterTutorial) || tutorials->IsCompleted(untilTutorial)) return;

    const auto stations = PraloGeneratorManager::Instance();
    const int slots = stations->GetMachineUnlockedSlots(station);
    if (slots < 1 || slots >= stations->GetMachineModel(station)->SlotsCount) return;
    // Not on the trigger, which drops all that it has waiting when the purchase starts the next stage.
    BehaviourExtension::DelayedCallInFrames(
        tutorials, [stations, station] { stations->UnlockGeneratorSlot(station); }, 1);
}

// Level 1.

void TutorialTrigger_01::OnCreate() {
    WhileAlive(PraloGeneratorManager::OnGenerationStarted,
               [this](const std::string& station, int /*slot*/) { GenerationStarted(station); });
    WhileAlive(PraloResourceGeneratorManager::OnProductCashed,
               [this](const std::string& station, const auto&... /*sale*/) { ProductCashed(station); });
    WhileAlive(ConveyorBeltMachineSlot::OnProductPulled,
               [this](const std::string& station, const auto&... /*where*/) { ProductPulled(station); });
    WhileAlive(GeneratorManager::OnGeneratorFirstPurchase, [this](const std::string& station) {
        if (station == Level1Oven) Complete("02_UnlockGenerator_02_UnlockGenerator");
    });
    WhileAlive(TasksManager::OnTaskCompleted, [this] {
        Complete("03_CompleteTask1_05B_CompleteTask");
        CatchUpSoon();
    });
    WhileAlive(TasksManager::OnTaskCollected, [this](const TaskPtr& task) {
        if (std::dynamic_pointer_cast<SellFinishedPraloTaskModel>(task))
            Complete("03_CompleteTask1_07_TapOnTask");
        if (task->TaskId == FirstTaskId) firstRewardOpen_ = true;
        CatchUpSoon();
    });
    WhileAlive(TaskGridItem::OnTaskCollectedLootboxClosed, [this] {
        firstRewardOpen_ = false;
        TryTrigger("04_CompleteLevel_00_Narrator");
    });
    WhileAlive(PanelsEvents::OnPanelShown, [this](const PanelModel& panel, int /*manager*/) {
        const std::string& name = panel.Config.PanelName;
        if (name == PrestigeDialog::PanelName) TryTrigger("04_CompleteLevel_02_NarratorHide");
        if (const auto tutorials = TutorialsManager::Instance();
            tutorials && name == tutorials->StageRunning()) {
            stageShown_ = name;
            CatchUpSoon();
        }
    });
}

// After a restart the lesson begins again with the sales kept, and so the task may be done, or even claimed,
// while the stages that lead up to it still run. Each of them is let through once it has shown, as the
// player would have done it, up to the one that is still to the point. A frame after it has shown, when it
// has put up its reminders and its panel is on the stack; and not as a routine of the trigger, which drops
// those whenever a stage starts.
void TutorialTrigger_01::CatchUpSoon() {
    CallAfter(NextFrame(), &TutorialTrigger_01::CatchUpWithFirstTask);
}

void TutorialTrigger_01::CatchUpWithFirstTask() {
    const TaskPtr task = FirstTask();
    // A copy, since ending the stage starts the next.
    const std::string stage = TutorialsManager::Instance()->StageRunning();
    if ((task != nullptr && !task->IsComplete()) || stage != stageShown_) return;
    const auto end = [&stage] { TutorialsEvents::CompleteStage("03_CompleteTask1", stage); };
    if (stage == "03_CompleteTask1_04_InteractionsReminder") {
        RemoveReminder("tap_mother");
        end();
        TryTrigger("03_CompleteTask1_05_InteractionsReminder");
    } else if (stage == "03_CompleteTask1_05_InteractionsReminder") {
        RemoveReminder("tap_1st_station");
        end();
    } else if (stage == "03_CompleteTask1_02_HighlightTaskBar" ||
               stage == "03_CompleteTask1_05B_CompleteTask") {
        // What the first counts down, and what the second waits for, is done.
        end();
    } else if (stage == "03_CompleteTask1_07_TapOnTask" && task == nullptr) {
        end();
        // Otherwise its closing starts the next lesson, as it does after a claim in this stage.
        if (!firstRewardOpen_) TryTrigger("04_CompleteLevel_00_Narrator");
    }
}

void TutorialTrigger_01::GenerationStarted(const std::string& station) {
    if (station == Level1Mixer) {
        Complete("01_ProducePralo_01_TapOnSlot");
        Complete("02_UnlockGenerator_05_TapOnSlot");
        RemoveReminder("tap_mother");
    } else if (station == Level1Oven) {
        Complete("02_UnlockGenerator_06_TapOnSlot");
        RemoveReminder("tap_1st_station");
    }
}

void TutorialTrigger_01::ProductCashed(const std::string& station) {
    if (station == Level1Mixer) TryTrigger("01_ProducePralo_03_Narrator");
    if (station == Level1Oven) TryTrigger("02_UnlockGenerator_07_Narrator");
}

void TutorialTrigger_01::ProductPulled(const std::string& station) {
    if (station != Level1Oven) return;
    TryTrigger("02_UnlockGenerator_05C_EnableContent");
    TryTrigger("03_CompleteTask1_05_InteractionsReminder");
}

// Level 2.

void TutorialTrigger_02::OnCreate() {
    WhileAlive(GeneratorManager::OnGeneratorFirstPurchase, [this](const std::string& station) {
        GiveExtraSlot(station, "04_CompleteLevel", "L2_01_PlayLevel");
    });
    WhileAlive(PanelsEvents::OnPanelShown, [this](const PanelModel& panel, int manager) {
        if (manager == MainPanels && panel.Config.PanelName == StationDialog::PanelName) StationDialogShown();
    });
    WhileAlive(GeneratorManager::OnAutomateGeneration, &TutorialTrigger_02::StationAutomated);
    WhileAlive(TutorialsEvents::OnStageStarted,
               [](const std::string& /*id*/, const TutorialStageModel& stage) {
                   if (stage.Name == "L2_01_PlayLevel_01_Narrator") KeepBusy(Level2Oven);
               });
    WhileAlive(ConveyorBeltMachine::OnMachineClicked, &TutorialTrigger_02::MachineClicked);
    WhileAlive(ProgressionManager::OnAdvanceNextLevelStarted,
               [] { TutorialsEvents::CompleteStage("L2_01_PlayLevel", "L2_01_PlayLevel_04_CompleteLevel"); });
    ListenForReminders();
}

void TutorialTrigger_02::ListenForReminders() {
    WhileAlive(GeneratorManager::OnGeneratorFirstPurchase, [](const std::string& station) {
        TryReminder("automate_" + station, RemindersPanel::MIDDLE);
    });
    WhileAlive(
        ConveyorBeltMachineSlot::OnProductPulled, [](const std::string& station, const auto&... /*where*/) {
            if (TutorialsManager::Instance()->IsStageCompleted("L2_01_PlayLevel", StagesBeforeFreePlay) &&
                PraloGeneratorManager::Instance()->IsAutomated(station)) {
                TryReminder("tap_on_" + station, RemindersPanel::MIDDLE);
            }
        });
    WhileAlive(TasksManager::OnTaskCompleted, [this](const TaskPtr& task) {
        if (claimHandTask_ && TaskBar::Instance()->IsTaskReadyToCollect(*claimHandTask_)) return;
        PointAtClaim(*task);
    });
    WhileAlive(TasksManager::OnTaskCollected, &TutorialTrigger_02::ClaimCollected);
    // Also when its card went out of sight: a task done later may have the hand then.
    WhileAlive(TutorialInteractionRemindersManager::OnReminderRemoved, [this](const std::string& id) {
        if (id == claimHandReminder_) claimHandTask_.reset();
    });
    WhileAlive(NavigationHud::OnStateChange, [this](NavigationHud::NavigationButtonState tab) {
        if (tab == NavigationHud::NavigationButtonState::WORKSHOP) PointAgainAtAFinishedTask();
    });
    // After a restart too, when no task is finished anew.
    WhileAlive(ConveyorBelt::OnBeltInitialized, &TutorialTrigger_02::PointAgainAtAFinishedTask);
    // And once a lesson lets the hands through: a task finished while it went on has waited for it.
    WhileAlive(TutorialsEvents::OnStageStarted,
               [this](const std::string& /*id*/, const TutorialStageModel& /*stage*/) {
                   PointAgainAtAFinishedTask();
               });
    WhileAlive(ProgressionManager::OnTaskCompletedValueChange, [] {
        if (ProgressionManager::Instance()->IsLevelComplete())
            TryReminder("tap_on_advance_level", RemindersPanel::TOP);
    });
}

bool TutorialTrigger_02::PointAtClaim(const ITaskModel& task) {
    claimHandTask_.reset();
    claimHandReminder_.clear();
    const auto reminder = ClaimReminder(task);
    if (!reminder || !TryReminder(*reminder, RemindersPanel::TOP)) return false;
    claimHandTask_ = task.TaskId;
    claimHandReminder_ = *reminder;
    return true;
}

void TutorialTrigger_02::PointAtAFinishedTask(const TaskPtr& except) {
    for (const auto& card : TaskBar::Instance()->TasksGridItems) {
        const TaskPtr& waiting = card->TaskModel();
        if (waiting && waiting != except && waiting->IsComplete() && PointAtClaim(*waiting)) return;
    }
}

void TutorialTrigger_02::PointAgainAtAFinishedTask() {
    const auto reminders = TutorialInteractionRemindersManager::Instance();
    const bool isOnItsWay = claimHandTask_ && TaskBar::Instance()->IsTaskReadyToCollect(*claimHandTask_) &&
                            (reminders->IsRemainderActive(claimHandReminder_) ||
                             reminders->IsReminderScheduled(claimHandReminder_));
    if (!isOnItsWay) PointAtAFinishedTask();
}

void TutorialTrigger_02::ClaimCollected(const TaskPtr& task) {
    if (claimHandTask_ != task->TaskId) return;
    if (const auto reminder = ClaimReminder(*task)) RemoveReminder(*reminder);
    claimHandTask_.reset();
    claimHandReminder_.clear();
    PointAtAFinishedTask(task);
}

void TutorialTrigger_02::StationDialogShown() {
    TryTriggerAction({.TutorialId = "L2_00_AutomateStation",
                      .StageName = "L2_00_AutomateStation_02_NarratorHide",
                      .TriggerType = TutorialTriggerType::Other,
                      .Action = TutorialAction::CompleteStage,
                      .ListenForRetriggers = false});
    TryTrigger("L2_00_AutomateStation_03_TapOnAutomateButton");
}

void TutorialTrigger_02::StationAutomated(const std::string& station) {
    if (station != Level2Oven || !PraloGeneratorManager::Instance()->IsAutomated(station)) return;
    PanelsEvents::Back(MainPanels);
    waitForPanel_.Cancel();
    // The dialog's. The automation lesson's own panel hides in the same tap, before the stage that waits for
    // the dialog has begun; taken for it, that stage would end by itself only a second later, taking every
    // touch meanwhile while nothing is seen in front of the floor.
    waitForPanel_ = WhileAlive(PanelsEvents::OnPanelHidden, [this](const PanelModel& /*panel*/, int manager) {
        if (manager == MainPanels) PanelHiddenAfterAutomation();
    });
}

void TutorialTrigger_02::PanelHiddenAfterAutomation() {
    waitForPanel_.Cancel();
    Complete("L2_01_PlayLevel_00_Nothing");
    TryTrigger("L2_01_PlayLevel_01_Narrator");
}

void TutorialTrigger_02::MachineClicked(const std::string& station) {
    const std::string stage = "L2_01_PlayLevel_02_TapOnStation";
    const std::string reminder = "tap_on_" + station;
    const bool asked = TutorialInteractionRemindersManager::Instance()->IsRemainderActive(reminder) ||
                       TutorialsManager::Instance()->StageRunning() == stage;
    if (station != Level2Oven || !asked) return;

    SceneRaycaster::Instance()->UICheckEnabled = true;
    Complete(stage);
    RemoveReminder(reminder);
}

// Level 3.

void TutorialTrigger_03::OnCreate() {
    WhileAlive(ConveyorBelt::OnBeltInitialized, &TutorialTrigger_03::FloorIsReady);
    WhileAlive(GeneratorManager::OnGeneratorFirstPurchase, [this](const std::string& station) {
        GiveExtraSlot(station, "L2_01_PlayLevel", "L3_02_CompleteLevel");
        if (station == Level3Oven) Complete("L3_00_UpgradeManager_02_TapOnUnlock");
    });
    WhileAlive(PanelsEvents::OnPanelShown, [this](const PanelModel& panel, int /*manager*/) {
        const std::string& name = panel.Config.PanelName;
        if (name == StationDialog::PanelName) TryTrigger("L3_00_UpgradeManager_04_TapOnUpgrade");
        // The oven may have been automated while the dialog opened, ahead of the lesson. A frame later,
        // once the stage's panel is on the stack that its end takes it from.
        if (name == "L3_00_UpgradeManager_05_TapOnAutomate")
            CallAfter(NextFrame(), [this] {
                if (PraloGeneratorManager::Instance()->IsAutomated(Level3Oven))
                    Complete("L3_00_UpgradeManager_05_TapOnAutomate");
            });
    });
    WhileAlive(GeneratorManager::OnAutomateGeneration, [this](const std::string& station) {
        if (station == Level3Oven) Complete("L3_00_UpgradeManager_05_TapOnAutomate");
    });
    WhileAlive(TaskGridItem::OnTaskCollectedLootboxClosed, [this] {
        if (IsTimeToUpgradeStation()) TryTrigger("L3_01_UpgradeStation_00_Narrator");
    });
    WhileAlive(GeneratorManager::OnPurchasedGenerator,
               [this](const std::string& station, const auto&... /*purchase*/) {
                   if (station == Level3Oven) Complete("L3_01_UpgradeStation_04_TapOnUpgradeStation");
               });
    WhileAlive(ProgressionManager::OnTaskCompletedValueChange, [this] {
        if (ProgressionManager::Instance()->IsLevelComplete())
            TryTriggerAfterReward("L3_02_CompleteLevel_00_Narrator");
    });
    WhileAlive(ProgressionManager::OnAdvanceNextLevelStarted,
               [this] { Complete("L3_02_CompleteLevel_02_CompleteLevel"); });
}

void TutorialTrigger_03::FloorIsReady() {
    const auto isPast = [](int stages) {
        return TutorialsManager::Instance()->IsStageCompleted("L3_00_UpgradeManager", stages);
    };
    if (isPast(StagesBeforeAutomation) && !isPast(StagesBeforeAutomation + 1)) ReopenStationDialog();
    if (IsTimeToUpgradeStation() &&
        PanelManagerInstance::Instance()->MainPanelManager->GetActivePanel() == nullptr) {
        TryTrigger("L3_01_UpgradeStation_00_Narrator");
    }
    if (ProgressionManager::Instance()->IsLevelComplete()) TryTrigger("L3_02_CompleteLevel_00_Narrator");
}

void TutorialTrigger_03::ReopenStationDialog() {
    PanelsEvents::ShowPanel(
        StationDialog::PanelName, PanelBehavior::ClearStack,
        WithPanel<StationDialog>([](StationDialog& dialog) { dialog.Populate(Level3Oven, false); }),
        Guarded([this](PanelGameObject* /*panel*/) { TryTrigger("L3_00_UpgradeManager_05_TapOnAutomate"); }),
        MainPanels);
}

// Level 4.

void TutorialTrigger_04::OnCreate() {
    WhileAlive(MetaAnimationSequenceManager::OnSequenceFinished, [this](const std::string& sequence) {
        if (sequence == "Level3StartSequence") TryTrigger("L4_00_MetaIntro_01_GrantCurrency");
    });
    WhileAlive(PanelsEvents::OnPanelShown, [this](const PanelModel& panel, int manager) {
        if (manager == MainPanels && panel.Config.PanelName == "MetaTasksDialog") {
            TryTrigger("L4_00_MetaIntro_03_TapOnCompleteTask");
        }
    });
    // The tap on the button would end the stage only after the task has been saved: a game killed in between
    // would play the lesson again, and top the paint up a second time.
    WhileAlive(MetaTasksManager::OnTaskCompleted, [](const std::shared_ptr<MetaTaskModel>& /*task*/) {
        TutorialsEvents::CompleteStage("L4_00_MetaIntro", "L4_00_MetaIntro_03_TapOnCompleteTask");
    });
    // After a restart the room was never made dark, and nothing else would answer.
    WhileAlive(
        TutorialsEvents::OnStageStarted, [](const std::string& /*id*/, const TutorialStageModel& stage) {
            if (stage.Name != "L4_00_MetaIntro_04_TurnLightOn" || TutorialMetaIntroDarkRoom::Instance())
                return;
            const auto answer = [] {
                TutorialTriggerCustomEventStage::TriggerCustomEventResponse(
                    TutorialMetaIntroDarkRoom::LightsOnEvent);
            };
            BehaviourExtension::DelayedCallInFrames(TutorialsManager::Instance(), answer, 1);
        });
}

// Levels 5 and 8. What starts their tutorials happens only once, so a new floor looks whether it already has.

void TutorialTrigger_05::OnCreate() {
    static constexpr const char* Stage = "L5_00_LearnOfflineGeneration_00_Narrator";
    WhileAlive(TasksManager::OnTaskCollected, [this](const TaskPtr& task) {
        if (task->TaskId == OfflineLessonTaskId) TryTriggerAfterReward(Stage);
    });
    WhileAlive(ConveyorBelt::OnBeltInitialized, [this] {
        if (PraloTasksManager::Instance()->IsTaskCompleted(OfflineLessonTaskId)) TryTrigger(Stage);
    });
}

void TutorialTrigger_08::OnCreate() {
    WhileAlive(MetaTasksManager::OnTaskCompleted, [this](const std::shared_ptr<MetaTaskModel>& task) {
        if (task->Id == LastRenovationId) TriggerAfterTheStory();
    });
    WhileAlive(ConveyorBelt::OnBeltInitialized, [this] {
        if (MetaTasksManager::Instance()->IsTaskCompleted(LastRenovationId)) TriggerAfterTheStory();
    });
    WhileAlive(MetaAnimationSequenceManager::OnSequenceFinished, [this](const std::string& /*id*/) {
        if (waitingForTheStory_) TriggerAfterTheStory();
    });
}

void TutorialTrigger_08::TriggerAfterTheStory() {
    waitingForTheStory_ = true;
    // A frame later, when the house has begun whatever scene comes next.
    CallAfter(NextFrame(), [this] {
        if (!waitingForTheStory_ || MetaAnimationSequenceManager::Instance()->IsPlayingSequence() ||
            MetaTasksManager::Instance()->IsEndSequenceDue())
            return;
        waitingForTheStory_ = false;
        TryTrigger("L8_EndComic");
    });
}
