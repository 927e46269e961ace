// One tutorial: its stages as the scene lists them, and how far the player has come. The tutorials manager
// owns it, and is the one to call what changes it.
#pragma once

#include <string>
#include <vector>

#include "sdk/presentation/tutorials/tutorial_models.h"

namespace TalwickSdk {

class TutorialTrigger;

class TutorialHandler {
public:
    std::string TutorialId = "TutorialXXX";
    /// If not, it only starts, completes, skips and resets in the main game.
    bool TutorialActiveInEventMode = false;
    int TutorialPanelsManagerId = 0;
    /// The tutorials that must be completed first.
    std::vector<std::string> Dependencies;
    std::vector<TutorialStageModel> Stages;
    /// Where stages were added ahead of a milestone, what the numbers that the earlier list saved stand for
    /// now. Only numbers that the present list never saves may be listed.
    std::vector<TutorialStageRenumberingModel> EarlierSaves;
    /// The stage that runs or runs next; empty once the tutorial has run to its end.
    std::string CurrentStage;

    void Describe(Fields& fields);

    int CurrentStageNumber() const { return currentStageNumber_; }
    int StageCount() const { return static_cast<int>(Stages.size()); }
    bool CheckGameMode() const;
    bool MeetsDependencies() const;
    bool HasAnyMilestone() const;
    /// Past its last milestone. Without milestones: past its first stage, until it ends and starts over.
    bool IsCompleted() const;
    /// Whether the first `stageNumber` stages are done.
    bool IsStageCompleted(int stageNumber) const { return currentStageNumber_ >= stageNumber; }
    /// Only the current stage can start, and only once.
    bool CanStartStage(const std::string& stageName) const;

    void LoadTutorialProgress(const TutorialProgressModel& progress);
    bool StartStage(const std::string& stageName, TutorialTrigger* triggeredBy);
    void StageCompleted(const std::string& stageName);
    bool SkipTutorial();
    bool ResetTutorial();

private:
    void ShowStage(const std::string& stageName, TutorialTrigger* triggeredBy);
    void ReachMilestone(int index);
    void MoveOnFrom(const TutorialStageModel& completed);
    void EndAfter(const TutorialStageModel& completed);
    int PanelsManagerIdOf(const TutorialStageModel& stage) const;
    /// The place of a stage among the stages of all tutorials.
    int GlobalIndex(int stageNumber) const;

    int currentStageNumber_ = 0;
    bool currentStageStarted_ = false;
};

}  // namespace TalwickSdk
