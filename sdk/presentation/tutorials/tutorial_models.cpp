/*
 * Hands the members of each tutorial record to a Fields visitor under fixed text names. The texts,
 * not the C++ members, are what the visitor sees, so a member can be renamed freely but its text,
 * OverridenPanelManagerId included, should stay as it is.
 */
#include "sdk/presentation/tutorials/tutorial_models.h"

#include "engine/core/fields.h"

namespace TalwickSdk {

void TutorialStageModel::Describe(Fields& fields) {
    fields("Name", Name);
    fields("IsMilestone", IsMilestone);
    fields("UseOverlay", UseOverlay);
    fields("OverridePanelManagerId", OverridePanelManagerId);
    fields("OverridenPanelManagerId", OverridenPanelManagerId);
}

// TutorialsManager looks these records up by TutorialId and adds one at stage 0 where none exists.
void TutorialProgressModel::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("CurrentStage", CurrentStage);
}

void TutorialStageRenumberingModel::Describe(Fields& fields) {
    fields("Saved", Saved);
    fields("Now", Now);
}

void TutorialTriggerModel::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("StageName", StageName);
    fields("TriggerType", TriggerType);
    fields("Action", Action);
    fields("ListenForRetriggers", ListenForRetriggers);
    fields("TriggerAfterSeconds", TriggerAfterSeconds);
    fields("TriggerAfterFrames", TriggerAfterFrames);
}

}  // namespace TalwickSdk
