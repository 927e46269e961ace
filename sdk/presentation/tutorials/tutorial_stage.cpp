/*
 * Passes requests to complete or skip on to the manager, but only for the stage that this panel
 * was last set up with. Setup stores the model, and Shows compares each request with it before a
 * virtual handler runs. Subclasses override the handlers to do closing work, and call the base
 * versions to make the report.
 */
#include "sdk/presentation/tutorials/tutorial_stage.h"

#include "engine/core/fields.h"
#include "sdk/presentation/tutorials/tutorial_trigger.h"
#include "sdk/presentation/tutorials/tutorials_events.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace TalwickSdk {

void TutorialStage::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
}

void TutorialStage::OnEnable() {
    WhileEnabled(TutorialsEvents::OnCompleteStage, &TutorialStage::CompleteStage);
    WhileEnabled(TutorialsEvents::OnSkipTutorial, &TutorialStage::SkipTutorial);
}

void TutorialStage::Setup(const TutorialStageModel& model, TutorialTrigger* trigger) {
    model_ = model;
    trigger_ = trigger;
}

void TutorialStage::HandleStageCompletion() {
    // Without a manager, or before Setup, completion is silently dropped.
    if (const auto manager = TutorialsManager::Instance(); manager && model_) {
        manager->StageCompleted(TutorialId, model_->Name);
    }
}

void TutorialStage::HandleTutorialSkipped() {
    if (const auto manager = TutorialsManager::Instance()) manager->SkipTutorial(TutorialId);
}

void TutorialStage::CompleteStage(const std::string& tutId, const std::string& stageName) {
    if (Shows(tutId, stageName)) HandleStageCompletion();
}

void TutorialStage::SkipTutorial(const std::string& tutId, const std::string& stageName) {
    if (Shows(tutId, stageName)) HandleTutorialSkipped();
}

bool TutorialStage::Shows(const std::string& tutId, const std::string& stageName) const {
    // The middle test keeps model_ from being read while empty, so every request before Setup is
    // refused.
    return tutId == TutorialId && model_ && model_->Name == stageName;
}

}  // namespace TalwickSdk
