/*
 * Holds actions back until the main manager has no panel active or opening, then runs the one with
 * the highest priority. Queuing an action or hiding a panel asks for a check. One Check routine
 * serves all requests: those made while it runs only set checkAgain_, which sends it round once
 * more.
 */
#include "game/meta/dialogs/panel_manager_instance.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/meta/reveal/reveal_queue.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/panels/panels_manager.h"

namespace {

/// Gives an action's panel the time to begin showing.
constexpr float SecondsBetweenChecks = 0.1F;

}  // namespace

void PanelManagerInstance::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MainPanelManager", MainPanelManager);
    fields("TutorialPanelManager_Front", TutorialPanelManager_Front);
    fields("TutorialPanelManager_Back", TutorialPanelManager_Back);
}

void PanelManagerInstance::OnEnable() {
    WhileEnabled(PanelsEvents::OnPanelStartShowing, [this](const PanelModel&, int managerId) {
        if (managerId == MainPanelManager->ID) panelOpening_ = true;
    });
    WhileEnabled(PanelsEvents::OnPanelShown, [this](const PanelModel&, int managerId) {
        if (managerId == MainPanelManager->ID) panelOpening_ = false;
    });
    // A panel of any manager may trigger this; RunNextAction looks at the main manager itself.
    WhileEnabled(PanelsEvents::OnPanelHidden, &PanelManagerInstance::StartCheck);
}

bool PanelManagerInstance::IsSomethingShowing() const {
    return MainPanelManager->GetActivePanel() != nullptr;
}

bool PanelManagerInstance::IsSomethingInFront() const {
    // The reveal panel has a manager of its own, so that it can come over a dialog.
    const auto reveals = RevealQueue::Instance();
    return panelOpening_ || IsSomethingShowing() || (reveals && reveals->IsBusy());
}

void PanelManagerInstance::ShowWhenNothingShowing(std::function<void()> callback, int priority) {
    // The queue is sorted from high to low, and equals keep their order of arrival: a new 3 in 5,
    // 3, 1 goes between 3 and 1.
    const auto place =
        std::ranges::upper_bound(callbacks_, priority, std::greater{}, &QueuedAction::Priority);
    callbacks_.insert(place, {std::move(callback), priority});
    StartCheck();
}

void PanelManagerInstance::StartCheck() {
    if (callbacks_.empty()) return;
    checkAgain_ = true;
    if (!check_.IsRunning()) check_ = StartTask(Check());
}

Routine PanelManagerInstance::Check() {
    while (checkAgain_) {
        co_await EndOfFrame();
        // Cleared before the action runs, so that a request made by the action or during the pause
        // survives and brings another round.
        checkAgain_ = false;
        RunNextAction();
        co_await Seconds(SecondsBetweenChecks);
    }
}

void PanelManagerInstance::RunNextAction() {
    if (callbacks_.empty() || panelOpening_ || IsSomethingShowing()) return;
    // Taken out of the queue before it is called, since the action may queue another and so move
    // the vector's elements.
    const std::function<void()> callback = std::move(callbacks_.front().Callback);
    callbacks_.erase(callbacks_.begin());
    if (callback) callback();
}
