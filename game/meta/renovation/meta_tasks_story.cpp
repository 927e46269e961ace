// The half of MetaTasksManager that shows the house and tells its story.
#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/helpers/behaviour_extension.h"
#include "game/factory/pools/pools.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/navigation/navigation_buttons.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/renovation/meta_scene.h"
#include "game/meta/renovation/meta_task_panel_button.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace {

/// Far from the floor, under the second virtual camera.
constexpr Vec2 HousePosition{500, 0};
// ResumeStory looks this tutorial up by name; when the lookup gives null, the start flag is left
// as it stands.
constexpr const char* IntroTutorial = "L4_00_MetaIntro";
/// Until this stage the tutorial begins again, and it begins where the start sequence ends.
constexpr int IntroStageAfterFirstTask = 4;

bool GetFlag(const char* flag) {
    return PlayerManager::Instance()->GetFlag(flag, GameModeConstants::MAIN_GAME);
}

void SetFlag(const char* flag, bool value) {
    PlayerManager::Instance()->SetFlag(flag, value, GameModeConstants::MAIN_GAME);
}

}  // namespace

// Three signals move the story: a tab change shows or hides the house, a ready belt picks up the
// sequence that is due, and a finished sequence records itself and may bring on the end.
void MetaTasksManager::ListenForTheStory() {
    WhileAlive(NavigationHud::OnStateChange, [this](NavigationHud::NavigationButtonState tab) {
        if (tab == NavigationHud::NavigationButtonState::LAB) return OpenMetaTab();
        HideMetaTab();
    });
    WhileAlive(ConveyorBelt::OnBeltInitialized, &MetaTasksManager::ResumeStory);
    WhileAlive(MetaAnimationSequenceManager::OnSequenceFinished, &MetaTasksManager::SequenceFinished);
}

// Null both before the house is first fetched and while it is inactive, so a caller needs only one
// check.
Ref<MetaScene> MetaTasksManager::ShownHouse() const {
    return metaSceneInstance_ && metaSceneInstance_->Owner().ActiveSelf() ? metaSceneInstance_ : nullptr;
}

// Call this after the house has been switched on or off, since ShownHouse reads that state. A
// house that gives no button position hides the button too.
void MetaTasksManager::PlacePanelButton() const {
    const Ref<MetaScene> house = ShownHouse();
    if (Transform* position = house ? house->GetButtonPosition() : nullptr) {
        MetaTaskPanelButton::Instance()->Show(position);
    } else {
        MetaTaskPanelButton::Instance()->Hide();
    }
}

void MetaTasksManager::OpenMetaTab() {
    // Only the first visit fetches the house. Later visits switch the same instance on again, with
    // whatever has been revealed in it.
    if (!metaSceneInstance_) FetchHouse();
    metaSceneInstance_->Owner().SetActive(true);
    PlacePanelButton();
    MainCamera::Instance()->SetCameraMode(MainCamera::Mode::META);
}

void MetaTasksManager::HideMetaTab() const {
    // Before the first visit there is nothing to hide, and the camera mode stays untouched.
    if (!metaSceneInstance_) return;
    metaSceneInstance_->Owner().SetActive(false);
    PlacePanelButton();
    MainCamera::Instance()->SetCameraMode(MainCamera::Mode::MAIN);
}

void MetaTasksManager::FetchHouse() {
    // The pool type is built from the world's name: a World of "Farm" would ask for "Meta_Farm".
    const Ref<GameObject> house = GameplayPool::Pool()->GetObjectForType(
        "Meta_" + ProgressionManager::Instance()->GetCurrentProgressionModel()->World, nullptr);
    house->GetTransform().SetLocalPosition(HousePosition);
    metaSceneInstance_ = house->Get<MetaScene>();
    metaSceneInstance_->Initialize();
    // A fresh house knows nothing of earlier progress, so the decorations of each completed task
    // are put in at once. Ids without a task are passed over.
    for (const int id : completedTasks_) {
        if (const auto task = GetTask(id)) metaSceneInstance_->Preload(task->Decorations(), {});
    }
}

void MetaTasksManager::ResumeStory() {
    const TutorialHandler* intro = TutorialsManager::Instance()->GetTutorial(IntroTutorial);
    // The flag is cleared before it is read below. A player who stopped before this stage
    // therefore sees the start sequence again, which leads into the tutorial.
    if (intro != nullptr && !intro->IsStageCompleted(IntroStageAfterFirstTask)) {
        SetFlag(StartSequenceShownFlag, false);
    }
    // When both are due, the end follows as the start finishes.
    if (currentLevelModel_->StartSequence && !GetFlag(StartSequenceShownFlag)) {
        OpenTabAndPlay(LevelSequenceId("Start"), *currentLevelModel_->StartSequence);
    } else if (IsEndSequenceDue()) {
        OpenTabAndPlay(LevelSequenceId("End"), *currentLevelModel_->EndSequence);
    }
}

void MetaTasksManager::OpenTabAndPlay(const std::string& id, const MetaSequence& sequence) {
    NavigationHud::Instance()->SelectButtonOfType(typeid(LabNavigationButton));
    // The call runs a frame after the tab is selected, when the caller's temporary id is gone, so
    // both values are captured by copy. The copied sequence still shares its segments.
    BehaviourExtension::DelayedCallInFrames(
        this, [id, sequence] { MetaAnimationSequenceManager::Instance()->ExecuteSequence(id, sequence); }, 1);
}

void MetaTasksManager::PlayTaskSequence(const MetaTaskModel& task) const {
    if (!task.EndSequence) return;
    const auto player = MetaAnimationSequenceManager::Instance();
    // The sequence is about to be refused, but what was paid for must show.
    if (player->IsPlayingSequence() && metaSceneInstance_)
        metaSceneInstance_->Preload(task.Decorations(), {});
    // Task 7 plays as "Task_7". That matches neither level sequence, so its finish sets no flag,
    // but it can still bring on the end sequence.
    player->ExecuteSequence("Task_" + std::to_string(task.Id), *task.EndSequence);
}

void MetaTasksManager::SequenceFinished(const std::string& id) const {
    if (id == LevelSequenceId("Start")) SetFlag(StartSequenceShownFlag, true);
    // The flag must be set before the check below. Otherwise the end sequence would still be due
    // when it finishes, and would start itself again.
    if (id == LevelSequenceId("End")) SetFlag(EndSequenceShownFlag, true);
    if (IsEndSequenceDue()) {
        MetaAnimationSequenceManager::Instance()->ExecuteSequence(LevelSequenceId("End"),
                                                                  *currentLevelModel_->EndSequence);
    }
}

// The flag is set at the finish and not at the start, so an end sequence that was broken off stays
// due and plays when the belt is next ready.
bool MetaTasksManager::IsEndSequenceDue() const {
    return IsMetaActive() && currentLevelModel_->EndSequence && AreAllTasksCompleted() &&
           !GetFlag(EndSequenceShownFlag);
}

// Level 12 and "Start" give "Level12StartSequence". Starting and finishing both build the id here,
// and a difference between them would leave the shown flag unset.
std::string MetaTasksManager::LevelSequenceId(const char* moment) const {
    return "Level" + std::to_string(currentLevelModel_->Level) + moment + "Sequence";
}
