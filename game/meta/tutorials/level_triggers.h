// The triggers that turn events of the game into steps of one level's tutorials. Each sits on its level's
// floor, and listens for as long as that exists, enabled or not. Their numbers count levels from 1.
#pragma once

#include <optional>
#include <string>

#include "game/prelude.h"
#include "sdk/foundation/tasks/task_model.h"
#include "sdk/presentation/tutorials/tutorial_trigger.h"

/// What they share.
class LevelTutorialTrigger : public TutorialTrigger {
protected:
    /// Fires the first rule for that stage, or the first with that action. Without one, nothing happens.
    void TryTrigger(const std::string& stageName, std::optional<TutorialAction> action = {});
    void Complete(const std::string& stageName) { TryTrigger(stageName, TutorialAction::CompleteStage); }
    /// Once, when the reward of a task next closes.
    void TryTriggerAfterReward(std::string stageName);
    /// A present in the next frame, between the ends of those two tutorials.
    void GiveExtraSlot(const std::string& station, const std::string& afterTutorial,
                       const std::string& untilTutorial);
};

/// The first pralo, the second station, the first task and the end of the level.
class TutorialTrigger_01 : public LevelTutorialTrigger {
protected:
    void OnCreate() override;

private:
    void GenerationStarted(const std::string& station);
    void ProductCashed(const std::string& station);
    void ProductPulled(const std::string& station);
    void CatchUpSoon();
    void CatchUpWithFirstTask();

    /// The stage of the tutorials' panels that has shown last.
    std::string stageShown_;
    /// The first task has been claimed, and its reward has yet to close.
    bool firstRewardOpen_ = false;
};

/// Automation and tapping a machine, and the reminders for stations, tasks and the way to the next level.
class TutorialTrigger_02 : public LevelTutorialTrigger {
protected:
    void OnCreate() override;

private:
    void ListenForReminders();
    void StationDialogShown();
    void StationAutomated(const std::string& station);
    void PanelHiddenAfterAutomation();
    void MachineClicked(const std::string& station);
    /// Whether the hand was let through.
    bool PointAtClaim(const ITaskModel& task);
    /// At the first finished task that the gate lets a hand onto, but that one.
    void PointAtAFinishedTask(const std::shared_ptr<ITaskModel>& except = nullptr);
    /// Once the floor is in sight again. Its hand may have gone with the cards, or have come due while they
    /// were out of sight, which leaves nothing behind.
    void PointAgainAtAFinishedTask();
    void ClaimCollected(const std::shared_ptr<ITaskModel>& task);

    Subscription waitForPanel_;
    /// One card at a time has a hand to claim its task; when it is claimed, the next done task gets it.
    std::optional<int> claimHandTask_;
    std::string claimHandReminder_;
};

/// Upgrading a Pibble, and upgrading a station.
class TutorialTrigger_03 : public LevelTutorialTrigger {
protected:
    void OnCreate() override;

private:
    /// Picks the tutorials up again after a restart.
    void FloorIsReady();
    void ReopenStationDialog();
};

/// The first renovation.
class TutorialTrigger_04 : public LevelTutorialTrigger {
protected:
    void OnCreate() override;
};

/// What is earned while away.
class TutorialTrigger_05 : public LevelTutorialTrigger {
protected:
    void OnCreate() override;
};

/// The closing comic.
class TutorialTrigger_08 : public LevelTutorialTrigger {
protected:
    void OnCreate() override;

private:
    /// The comic comes once the house's story has been told to its end.
    void TriggerAfterTheStory();

    bool waitingForTheStory_ = false;
};
