/*
 * Shows the progress towards the level's task quota and swaps the bar for the advance button when
 * the level is complete. Setup needs two things that can come in either order: the level's data,
 * which Initialize reads after its startup step, and the workshop tab being open. Whichever comes
 * second sets up the segments, once. After that, task, renovation and tab events lead to
 * UpdateAdvanceButton, which works out from the progression manager and the tab what is visible.
 */
#include "game/meta/prestige/progression_bar_dialog.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/live/event_dialog.h"
#include "game/meta/navigation/navigation_hud.h"
#include "game/meta/prestige/prestige_dialog.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/presentation/localization/ui_localize.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {
using Tab = NavigationHud::NavigationButtonState;

bool IsInWorkshop() {
    return NavigationHud::Instance()->CurrentState() == Tab::WORKSHOP;
}

// Accepts an empty reference, so these containers may be left unassigned.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void ProgressionBarDialog::Describe(Fields& fields) {
    fields("MainContainer", MainContainer);
    fields("AdvanceLevelContainer", AdvanceLevelContainer);
    fields("ProgressBarContainer", ProgressBarContainer);
    fields("MetaTasksNeededLabel", MetaTasksNeededLabel);
    fields("Segments", Segments);
    fields("ProgressBar", ProgressBar);
    fields("HorizontalLG", HorizontalLG);
    fields("LevelLabel", LevelLabel);
    fields("AdvanceLabel", AdvanceLabel);
    fields.Operation("ShowPrestigeDialog", this, &ProgressionBarDialog::ShowPrestigeDialog);
}

void ProgressionBarDialog::OnEnable() {
    WhileEnabled(DependencyManager::OnSomethingFinished, [this](const std::string& step) {
        if (step == "GameplayContentManager") Initialize();
    });
    WhileEnabled(ProgressionManager::OnTaskCompletedValueChange, &ProgressionBarDialog::RefreshProgressBar);
    // The last renovation task may complete the level while the player is already back on the floor.
    WhileEnabled(MetaTasksManager::OnTaskCompleted, &ProgressionBarDialog::UpdateAdvanceButton);
    // States other than these two leave the panel as it is.
    WhileEnabled(NavigationHud::OnStateChange, [this](Tab state) {
        if (state == Tab::WORKSHOP) ShowInWorkshop();
        if (state == Tab::LAB) HideInLab();
    });
}

void ProgressionBarDialog::Initialize() {
    const ProgressionModel& level = *ProgressionManager::Instance()->GetCurrentProgressionModel();
    // Set before the calls below, which return at once while it is false.
    isInitialized_ = true;
    progressionGoal_ = level.MinAmountTasksNeeded;
    // LevelNumber counts from 0, so level 0 is shown as 1.
    LevelLabel->SetText(std::to_string(level.LevelNumber + 1));
    // The last floor of the game stays complete for good, and its button only shows the end once more.
    const bool gameOver = ProgressionManager::Instance()->IsAtLastLevel() &&
                          GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME;
    if (AdvanceLabel)
        AdvanceLabel->SetKey(gameOver ? "ProgressionBar_GameFinished" : "ProgressionBar_Advance");
    // On another tab this is left to ShowInWorkshop, when the player comes back.
    if (IsInWorkshop()) SetUpSegmentsOnce();
    RefreshProgressBar();
}

void ProgressionBarDialog::ShowInWorkshop() {
    MainContainer->SetActive(true);
    SetUpSegmentsOnce();
    // HideInLab switched the button and the label off, and the level may have been completed in
    // the meantime, so both are decided afresh.
    UpdateAdvanceButton();
}

// Renovation tasks can still trigger UpdateAdvanceButton while the lab is open. Its own workshop
// checks keep the button and the label from coming back.
void ProgressionBarDialog::HideInLab() const {
    SetShown(AdvanceLevelContainer, false);
    SetShown(MainContainer, false);
    SetShown(MetaTasksNeededLabel, false);
}

void ProgressionBarDialog::SetUpSegmentsOnce() {
    // The exchange is reached only once the level's data is there, so an early call does not use
    // up the single attempt. After that the flag stays set even if a check below fails, and the
    // setup is not tried again.
    if (!isInitialized_ || std::exchange(workshopInitialized_, true)) return;
    if (Segments.empty()) {
        return LogHelper::LogWarning("Unable to initalize progression bar segments. Null instance reference");
    }
    // With 8 segments, a goal of 5 shows segments 0 to 4 and hides 5 to 7, while a goal of 9 is
    // logged and leaves them all untouched.
    if (std::ssize(Segments) < progressionGoal_) {
        return LogHelper::LogWarning(
            fmt::format("Unable to initalize progression bar segments. Invalid amount of task to complete {}",
                        progressionGoal_));
    }
    for (int i = 0; i < std::ssize(Segments); ++i) {
        Segments[i]->SetActive(i < progressionGoal_);
        Segments[i]->Child(0).SetActive(
            ProgressionManager::Instance()->IsProgressionIndexMilestoneRewarded(i));
    }
    // The markers' positions are measured next, so the segments must already stand where the
    // visible ones belong.
    HorizontalLG->Rebuild();
    // This takes the markers out of their segments. A second setup would no longer find them as
    // child 0, which is why it may run only once.
    LiftMarkers();
}

/// Draws the markers over all of the bar. Each is anchored at its share of the bar's width, so that it
/// follows its segment when the window changes.
void ProgressionBarDialog::LiftMarkers() const {
    const Rect bar = ProgressBarContainer->GetRect()->LocalRect();
    for (int i = 0; i < progressionGoal_; ++i) {
        GameObject& marker = Segments[i]->Child(0);
        // Moved first, so that the local position read below is relative to the bar and not to the
        // segment.
        marker.SetParent(ProgressBarContainer.Get());
        RectTransform& rect = *marker.GetRect();
        // On a bar that runs from x = -400 to 400, a marker at -200 gets (-200 + 400) / 800 =
        // 0.25, a quarter of the width.
        const Vec2 share = (rect.LocalPosition() - bar.Min) / bar.Size();
        rect.SetAnchors(share, share);
        // With both anchors on the marker's own point, a zero offset keeps it exactly there.
        rect.SetAnchoredPosition({});
    }
}

void ProgressionBarDialog::RefreshProgressBar() {
    if (!isInitialized_) return;
    ProgressBar->UpdateValues(ProgressionManager::Instance()->GetTasksCompletedInThisLevel(),
                              progressionGoal_, true, true);
    UpdateAdvanceButton();
}

void ProgressionBarDialog::UpdateAdvanceButton() {
    if (!isInitialized_ || !AdvanceLevelContainer) return;
    const auto progression = ProgressionManager::Instance();
    const bool quotaMet = progression->AreAllTasksCompleted();
    const bool complete = progression->IsLevelComplete();

    // While the quota is unmet the bar shows. Once it is met the bar goes, and the label stands in
    // until the renovation is done too; then the button replaces the label. The button and the
    // label also need the workshop tab, the bar container does not.
    AdvanceLevelContainer->SetActive(complete && IsInWorkshop());
    SetShown(ProgressBarContainer, !quotaMet);
    SetShown(MetaTasksNeededLabel, quotaMet && !complete && IsInWorkshop());
    // The pulse swings to 1.05 and back without end, 0.7 seconds each way. This method runs on
    // many events, and the check keeps them from stacking a second tween on the first.
    if (AdvanceLevelContainer->ActiveSelf() && !pulse_.IsAlive()) {
        pulse_ = Tween::Scale(AdvanceLevelContainer, 1.05F, 0.7F)
                     .Eased(Ease::OutBack)
                     .Loops(Tween::Forever, LoopType::Yoyo);
    }
}

const char* ProgressionBarDialog::EndGamePanel() {
    return GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME ? "EndGameDialog"
                                                                              : EventDialog::PanelName;
}

void ProgressionBarDialog::ShowPrestigeDialog() {
    const auto progression = ProgressionManager::Instance();
    // The button outlives the level that it has ended by a few seconds.
    if (progression->IsSoftResetDue()) return;
    // The last level has no next one to advance to, so the prestige panel is never opened there.
    if (progression->IsAtLastLevel())
        return PanelsEvents::ShowPanel(EndGamePanel(), PanelBehavior::RemoveFromStack);
    PanelsEvents::ShowPanel(
        PrestigeDialog::PanelName, PanelBehavior::KeepInStack,
        WithPanel<PrestigeDialog>([](PrestigeDialog& dialog) { dialog.PopulateReward(); }));
}
