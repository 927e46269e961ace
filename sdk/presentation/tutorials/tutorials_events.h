// How the tutorials manager, stages, triggers and highlighted objects talk to each other. The raisers take
// copies, since a listener may move the tutorial on while the others are still to hear.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/presentation/tutorials/tutorial_models.h"

namespace TalwickSdk {

class TutorialDialog;

namespace TutorialsEvents {

/// The first argument is the tutorial's id, and a second text is the stage's name.
inline Event<std::string, TutorialStageModel> OnStageStarted;
inline Event<std::string, std::string> OnCompleteStage;
inline Event<std::string, std::string> OnSkipTutorial;
inline Event<std::string, std::string> OnStageIsReadyToStart;
inline Event<std::string> OnTutorialStarted;
/// Also after a skip.
inline Event<std::string> OnTutorialCompleted;
inline Event<std::string, std::string> OnHighlightTutorialShown;
inline Event<GameObject*, bool> OnHighlightItem;
inline Event<TutorialDialog*> OnDialogShown;

void StageStarted(std::string tutorialId, TutorialStageModel stage);
/// These two ask the stage's panel, and are dropped unless it is showing.
void CompleteStage(std::string tutorialId, std::string stageName);
void SkipTutorial(std::string tutorialId, std::string stageName);
void StageIsReadyToStart(std::string tutorialId, std::string stageName);
void TutorialStarted(std::string tutorialId);
void TutorialCompleted(std::string tutorialId);
void HighlightTutorialShown(std::string tutorialId, std::string stageName);
/// Asks the showing highlight stage to lift the object above its darkening.
void HighlightItem(GameObject* itemToHighlight, bool translatePos);
void DialogShown(TutorialDialog* dialog);

}  // namespace TutorialsEvents
}  // namespace TalwickSdk
