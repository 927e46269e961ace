/*
 * Raises EventID for listeners in the scene and completes at once or, with WaitForEventResponse,
 * when the same id comes back as a response.
 */
#include "game/meta/tutorials/custom_event_stage.h"

#include "engine/core/fields.h"

void TutorialTriggerCustomEventStage::Describe(Fields& fields) {
    TutorialStage::Describe(fields);
    fields("EventID", EventID);
    fields("WaitForEventResponse", WaitForEventResponse);
}

void TutorialTriggerCustomEventStage::StageShown() {
    if (WaitForEventResponse) {
        // Subscribed before the raise, since a listener may answer from within it and that answer
        // would be missed.
        response_ = WhileAlive(OnCustomEventResponse, &TutorialTriggerCustomEventStage::CustomEventResponse);
    }
    OnCustomEvent.Raise(EventID);
    if (!WaitForEventResponse) HandleStageCompletion();
}

void TutorialTriggerCustomEventStage::OnDisable() {
    TutorialStage::OnDisable();
    response_.Cancel();
}

void TutorialTriggerCustomEventStage::CustomEventResponse(const std::string& eventId) {
    if (eventId != EventID) return;
    response_.Cancel();
    HandleStageCompletion();
}
