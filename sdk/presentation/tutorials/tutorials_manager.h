// Owns the scene's tutorials and their saved progress. A start-up step that comes after the local player.
// An unknown tutorial id changes nothing and counts as not completed.
#pragma once

#include <string>
#include <vector>

#include "sdk/foundation/startup/singleton.h"
#include "sdk/presentation/tutorials/tutorial_handler.h"

namespace TalwickSdk {

class TutorialsManager : public LoadableSingleton<TutorialsManager> {
public:
    /// Their order numbers the stages for analytics.
    std::vector<TutorialHandler> Tutorials;
    /// Entries of tutorials that the scene does not have are kept and written back.
    std::vector<TutorialProgressModel> TutorialProgresses;

    void Describe(Fields& fields) override;
    void StartLoading() override;

    void StartStage(const std::string& tutorialId, const std::string& stageName,
                    TutorialTrigger* triggeredBy = nullptr);
    void StageCompleted(const std::string& tutorialId, const std::string& stageName);
    void SkipTutorial(const std::string& tutorialId);
    void ResetTutorial(const std::string& tutorialId);

    TutorialHandler* GetTutorial(const std::string& tutorialId);
    const TutorialHandler* GetTutorial(const std::string& tutorialId) const;
    bool IsCompleted(const std::string& tutId) const;
    /// Every tutorial.
    bool IsCompleted() const;
    bool IsStageCompleted(const std::string& tutId, int stageNumber) const;
    /// How many stages the tutorials before this one have.
    int GetStartingTutorialIndex(const std::string& tutorialId) const;
    bool IsLastTutorial(const std::string& tutorialId) const;

    /// These tell of the stage started last, until a tutorial ends; the texts are empty while nothing runs.
    bool IsAnyTutorialRunning() const { return isAnyTutorialRunning_; }
    const std::string& TutorialRunning() const { return tutorialRunning_; }
    const std::string& StageRunning() const { return stageRunning_; }

    void UpdateTutorialProgress(const std::string& tutorialId, int stage);
    /// Into the player's data, which reaches the disk with the next save of the player.
    void SaveTutorialProgress();
    void SaveTutorialProgress(const std::string& tutorialId, int stage);
    void LoadTutorialProgress();

    /// For the handlers.
    void TutorialStarted(const std::string& tutorialId);
    void TutorialCompleted(const std::string& tutorialId);

private:
    TutorialProgressModel& ProgressOf(const std::string& tutorialId);

    bool isAnyTutorialRunning_ = false;
    std::string tutorialRunning_;
    std::string stageRunning_;
};

}  // namespace TalwickSdk
