/*
 * Presents a stage through TutorialCharacterManager and holds back its completion until the dialog
 * and the character have left. Setup plays the animation, at once or after the character has come
 * in. A completion request moves phase_ from Presenting to Leaving and starts the hiding; each
 * finished hide sets its flag and calls CheckForCompletion, which reports to the base when nothing
 * is left to wait for. A skip waits for the character alone.
 */
#include "sdk/presentation/tutorials/tutorial_stage_with_character.h"

#include "engine/core/fields.h"
#include "sdk/presentation/tutorials/tutorial_character_manager.h"

namespace TalwickSdk {

void TutorialStageWithCharacter::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("DialogPrefabName", DialogPrefabName);
    fields("LocalizationKey", LocalizationKey);
    fields("NextButtonDelay", NextButtonDelay);
    fields("CharacterName", CharacterName);
    fields("ShowCharacterAtBeginning", ShowCharacterAtBeginning);
    fields("AnimationModel", AnimationModel);
    fields("HideCharacterAtEnd", HideCharacterAtEnd);
    fields("HideSequential", HideSequential);
}

void TutorialStageWithCharacter::Setup(const TutorialStageModel& model, TutorialTrigger* trigger) {
    TutorialStage::Setup(model, trigger);
    // Flags left from an earlier showing would let CheckForCompletion pass before anything had
    // been hidden.
    dialogHidden_ = false;
    characterHidden_ = false;
    phase_ = Phase::Presenting;
    if (!ShowCharacterAtBeginning) return Play();
    TutorialCharacterManager::Instance()->ShowCharacter(CharacterName, DialogPrefabName,
                                                        Guarded([this] { Play(); }));
}

void TutorialStageWithCharacter::Play() {
    // The stage may have been completed while the character was on its way in.
    if (phase_ != Phase::Presenting) return;
    TutorialCharacterManager::Instance()->PlayAnimation(CharacterName, AnimationModel, DialogPrefabName,
                                                        LocalizationKey, NextButtonDelay);
}

void TutorialStageWithCharacter::HandleStageCompletion() {
    // A second request must neither start the leaving over nor hide the dialog of the next stage.
    if (phase_ != Phase::Presenting) return;
    phase_ = Phase::Leaving;
    if (DialogPrefabName.empty()) return HideCharacter();

    const auto dialogGone = Guarded([this] {
        dialogHidden_ = true;
        if (HideSequential) return HideCharacter();
        CheckForCompletion();
    });
    TutorialCharacterManager::Instance()->HideDialog(DialogPrefabName, dialogGone);
    // Both leave together here, and whichever is gone last makes the report. If the character is
    // to stay, HideCharacter only checks, and that check fails while the dialog is still leaving.
    if (!HideSequential) HideCharacter();
}

void TutorialStageWithCharacter::HideCharacter() {
    if (!HideCharacterAtEnd) return CheckForCompletion();
    const auto characterGone = Guarded([this] {
        characterHidden_ = true;
        CheckForCompletion();
    });
    TutorialCharacterManager::Instance()->HideCharacter(CharacterName, characterGone);
}

void TutorialStageWithCharacter::CheckForCompletion() {
    // Each half counts only if there is something to wait for: with no dialog and
    // HideCharacterAtEnd false, completion passes at once with both flags still false.
    if ((!DialogPrefabName.empty() && !dialogHidden_) || (HideCharacterAtEnd && !characterHidden_)) return;
    phase_ = Phase::Gone;
    // The call names the base because the override would return at its phase check and report
    // nothing.
    TutorialStage::HandleStageCompletion();
}

void TutorialStageWithCharacter::HandleTutorialSkipped() {
    // Leaving the Presenting phase also stops a late Play and turns away completion requests
    // during the skip.
    phase_ = Phase::Leaving;
    const auto manager = TutorialCharacterManager::Instance();
    if (!DialogPrefabName.empty()) manager->HideDialog(DialogPrefabName, {});
    const auto characterGone = Guarded([this] {
        phase_ = Phase::Gone;
        TutorialStage::HandleTutorialSkipped();
    });
    // The character is hidden whatever HideCharacterAtEnd says, and its leaving alone leads to the
    // report, since the dialog was given an empty callback.
    manager->HideCharacter(CharacterName, characterGone);
}

}  // namespace TalwickSdk
