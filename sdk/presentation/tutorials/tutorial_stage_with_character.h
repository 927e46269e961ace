// A stage presented by a guide and a speech bubble. It reports completion, or a skip, once they have left.
#pragma once

#include <string>

#include "sdk/presentation/tutorials/tutorial_character.h"
#include "sdk/presentation/tutorials/tutorial_stage.h"

namespace TalwickSdk {

class TutorialStageWithCharacter : public TutorialStage {
public:
    /// Empty for a stage without a dialog.
    std::string DialogPrefabName;
    std::string LocalizationKey;
    /// Below 0 there is no next button, and another trigger must complete the stage.
    float NextButtonDelay = 0;
    std::string CharacterName;
    bool ShowCharacterAtBeginning = false;
    TutorialCharacterAnimationModel AnimationModel;
    bool HideCharacterAtEnd = false;
    /// The dialog leaves first and the character after it, instead of both at once.
    bool HideSequential = false;

    void Describe(Fields& fields) override;

    void Setup(const TutorialStageModel& model, TutorialTrigger* trigger) override;
    void HandleStageCompletion() override;
    void HandleTutorialSkipped() override;

private:
    enum class Phase { Presenting, Leaving, Gone };

    void Play();
    void HideCharacter();
    void CheckForCompletion();

    bool dialogHidden_ = false;
    bool characterHidden_ = false;
    Phase phase_ = Phase::Gone;
};

}  // namespace TalwickSdk
