// A tutorial stage that has the scene's NarratorDialog speak some lines.
#pragma once

#include <vector>

#include "game/meta/narrator/narrator_config.h"
#include "game/prelude.h"
#include "sdk/presentation/tutorials/tutorial_stage.h"

class TutorialStageWithNarrators : public TutorialStage {
public:
    /// Seconds of game time. A scene that is playing in the house is waited for as well.
    float DelayToShowNarrators = 0;
    /// Completes a frame after the last line.
    bool UseFrameDelay = false;
    std::vector<NarratorConfig> Configs;
    bool RequiresClickToFinish = false;
    /// Completes as the first line is spoken, and leaves the rest to play on.
    bool CompleteOnShow = false;
    /// For a stage whose image lets touches through while its line is on its way: it takes them once the
    /// line begins, so that a tap meant for Continue while the speaker comes or goes lands on nothing.
    bool TakeTouchesOnceSpoken = false;

    void Describe(Fields& fields) override;
    void StageShown() override;

private:
    Routine ShowNarrators();
    void NarratorsFinished();
};
