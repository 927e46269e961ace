// The scene's panel managers, and a queue of actions that wait until the main one shows nothing. Actions
// that are still waiting when the scene ends are dropped with it.
#pragma once

#include <functional>
#include <vector>

#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {
class PanelsManager;
}

struct QueuedAction {
    std::function<void()> Callback;
    /// Higher runs first.
    int Priority = 0;
};

class PanelManagerInstance : public Singleton<PanelManagerInstance> {
public:
    Ref<PanelsManager> MainPanelManager;
    /// These two never hold the queue back.
    Ref<PanelsManager> TutorialPanelManager_Front;
    Ref<PanelsManager> TutorialPanelManager_Back;

    void Describe(Fields& fields) override;

    /// At the end of the frame at the earliest, one action at a time. Guard what `callback` captures.
    void ShowWhenNothingShowing(std::function<void()> callback, int priority);
    bool IsSomethingShowing() const;
    /// Whether the player is looking at a dialog, one on its way in, or a reward that is open or on its way.
    /// What would come over it, such as the house's story, waits until this is false.
    bool IsSomethingInFront() const;
    void OnPibbleUnlockAnimationComplete() { StartCheck(); }

protected:
    void OnEnable() override;

private:
    void StartCheck();
    Routine Check();
    void RunNextAction();

    /// In the order they will run.
    std::vector<QueuedAction> callbacks_;
    RoutineHandle check_;
    /// A check was asked for while the last one was still resting.
    bool checkAgain_ = false;
    /// From when a panel of the main manager begins to show until it has joined the stack.
    bool panelOpening_ = false;
};
