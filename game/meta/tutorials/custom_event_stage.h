// A tutorial stage that announces something for objects of the scene to do, and can wait until one has.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/presentation/tutorials/tutorial_stage.h"

class TutorialTriggerCustomEventStage : public TutorialStage {
public:
    /// Both with the event's id.
    static inline Event<std::string> OnCustomEvent;
    static inline Event<std::string> OnCustomEventResponse;

    std::string EventID;
    bool WaitForEventResponse = false;

    static void TriggerCustomEventResponse(const std::string& eventID) {
        OnCustomEventResponse.Raise(eventID);
    }

    void Describe(Fields& fields) override;
    void StageShown() override;

protected:
    void OnDisable() override;

private:
    void CustomEventResponse(const std::string& eventId);

    Subscription response_;
};
