// The plain records of the tutorials: what scene files say about stages and triggers, and what is saved.
#pragma once

#include <string>

#include "sdk/prelude.h"

namespace TalwickSdk {

struct TutorialStageModel {
    /// Also the name of the panel that shows the stage.
    std::string Name;
    /// Progress is saved when such a stage completes, and at no other stage.
    bool IsMilestone = false;
    bool UseOverlay = true;
    bool OverridePanelManagerId = false;
    int OverridenPanelManagerId = 0;

    void Describe(Fields& fields);
};

struct TutorialProgressModel {
    std::string TutorialId;
    /// Where the tutorial resumes: the number of its stages once completed, and one more after a skip.
    int CurrentStage = 0;

    void Describe(Fields& fields);
};

/// A number that an earlier list of a tutorial's stages saved, and the number it is in the present list.
struct TutorialStageRenumberingModel {
    int Saved = 0;
    int Now = 0;

    void Describe(Fields& fields);
};

enum class TutorialAction { StartStage, CompleteStage, SkipTutorial };

enum class TutorialTriggerType {
    OnEnable,
    OnDisable,
    OnStart,
    OnDestroy,
    OnClick,
    OnEnter,
    OnPanelHidden,
    OnPanelShown,
    /// Fired by subclasses, from game events.
    Other,
    OnEverythingLoaded,
};

/// One rule of a trigger.
struct TutorialTriggerModel {
    std::string TutorialId;
    std::string StageName;
    TutorialTriggerType TriggerType = TutorialTriggerType::OnEnable;
    TutorialAction Action = TutorialAction::StartStage;
    /// Also fire when this stage becomes ready to start, and whenever any tutorial ends.
    bool ListenForRetriggers = true;
    /// Real seconds.
    float TriggerAfterSeconds = 0;
    /// Counts only without a delay in seconds.
    int TriggerAfterFrames = 0;

    void Describe(Fields& fields);
};

}  // namespace TalwickSdk
