/*
 * Raises the tutorial events for the manager, stages, triggers and highlighted objects. Each text
 * argument is the function's own copy, and it lives until Raise returns.
 */
#include "sdk/presentation/tutorials/tutorials_events.h"

// NOLINTBEGIN(performance-unnecessary-value-param): the copies are the point; see the header.
namespace TalwickSdk::TutorialsEvents {

void StageStarted(std::string tutorialId, TutorialStageModel stage) {
    OnStageStarted.Raise(tutorialId, stage);
}

void CompleteStage(std::string tutorialId, std::string stageName) {
    OnCompleteStage.Raise(tutorialId, stageName);
}

void SkipTutorial(std::string tutorialId, std::string stageName) {
    OnSkipTutorial.Raise(tutorialId, stageName);
}

void StageIsReadyToStart(std::string tutorialId, std::string stageName) {
    OnStageIsReadyToStart.Raise(tutorialId, stageName);
}

void TutorialStarted(std::string tutorialId) {
    OnTutorialStarted.Raise(tutorialId);
}

void TutorialCompleted(std::string tutorialId) {
    OnTutorialCompleted.Raise(tutorialId);
}

// The highlight stage passes the name held in its model_, which a listener could overwrite by
// causing a new Setup. The copy keeps the name the same for the listeners that follow.
void HighlightTutorialShown(std::string tutorialId, std::string stageName) {
    OnHighlightTutorialShown.Raise(tutorialId, stageName);
}

// The pointer is passed on unchecked; the highlight stage ignores a null one.
void HighlightItem(GameObject* itemToHighlight, bool translatePos) {
    OnHighlightItem.Raise(itemToHighlight, translatePos);
}

void DialogShown(TutorialDialog* dialog) {
    OnDialogShown.Raise(dialog);
}

}  // namespace TalwickSdk::TutorialsEvents
// NOLINTEND(performance-unnecessary-value-param)
