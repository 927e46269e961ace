/*
 * Runs the life of one dialog: grow in, wait, offer the button, shrink away. Each show or hide
 * first stops the pending routine and the running tween, so the last request wins and the
 * callbacks of an interrupted one are dropped. The delay for the button starts only when the
 * growth is complete.
 */
#include "sdk/presentation/tutorials/tutorial_dialog.h"

#include "engine/core/fields.h"
#include "sdk/presentation/localization/ui_localize.h"
#include "sdk/presentation/tutorials/tutorial_trigger.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"

namespace TalwickSdk {

void TutorialDialog::Describe(Fields& fields) {
    fields("Text", Text);
    fields("Tip", Tip);
    fields("NextButton", NextButton);
    fields("AnimationTime", AnimationTime);
    fields("AnimationEase", AnimationEase);
}

void TutorialDialog::Setup() {
    // Read once, before UpdateTip can change it, because later values are worked out from this
    // one.
    if (Tip) intialScale_ = Tip->LocalScale();
    Owner().SetActive(false);
}

void TutorialDialog::ShowDialog(const std::string& localizationKey, float nextDelay) {
    Owner().SetActive(true);
    if (Text) {
        Text->SetKey(localizationKey);
        Text->GetTransform().SetLocalScale(1);
    }
    // The object may still be active from the line before, with its button showing.
    if (NextButton) NextButton->Owner().SetActive(false);
    ScaleTo(1, [this, nextDelay] {
        if (nextDelay >= 0) StartRoutine(ShowNext(nextDelay));
    });
}

void TutorialDialog::HideDialog(std::function<void()> callback) {
    ScaleTo(0, [this, callback = std::move(callback)] {
        Owner().SetActive(false);
        if (callback) callback();
    });
}

void TutorialDialog::UpdateTip(float value) {
    // Multiplies the original scale and not the present one, so repeating a call changes nothing:
    // from 2, a value of -1 gives -2 each time.
    if (Tip) Tip->SetLocalScale({intialScale_.x * value, intialScale_.y});
}

void TutorialDialog::ScaleTo(float scale, std::function<void()> done) {
    // The button of the line before may still be waiting to show.
    StopRoutines();
    // A hide still under way would otherwise finish and switch off the dialog that is being shown.
    scaling_.Kill();
    scaling_ = Tween::Scale(this, scale, AnimationTime)
                   .Eased(AnimationEase)
                   .Unscaled()
                   .OnComplete(this, std::move(done));
}

Routine TutorialDialog::ShowNext(float delay) {
    const auto manager = TutorialsManager::Instance();
    const TutorialHandler* running = manager ? manager->GetTutorial(manager->TutorialRunning()) : nullptr;
    // With no running tutorial there is no stage to complete, so no button appears.
    if (running == nullptr || !NextButton) co_return;

    // The list is replaced, so nothing remains of the previous line's stage. It is filled before
    // the wait, and so names the stage that was current when the dialog had grown.
    NextButton->TriggerModels = {{.TutorialId = running->TutorialId,
                                  .StageName = running->CurrentStage,
                                  .TriggerType = TutorialTriggerType::OnClick,
                                  .Action = TutorialAction::CompleteStage,
                                  .ListenForRetriggers = false}};
    co_await RealSeconds(delay);
    NextButton->Owner().SetActive(true);
}

}  // namespace TalwickSdk
