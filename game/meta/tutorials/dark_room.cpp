/*
 * Waits for the custom event LightsOnEvent, fades both sprites out, then answers with the same id
 * and hands its own object to the tutorials' pool.
 */
#include "game/meta/tutorials/dark_room.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/factory/pools/pools.h"
#include "game/meta/tutorials/custom_event_stage.h"

void TutorialMetaIntroDarkRoom::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("Background", Background);
    fields("InnerCircle", InnerCircle);
    fields("FadeOutDuration", FadeOutDuration);
}

void TutorialMetaIntroDarkRoom::OnEnable() {
    WhileEnabled(TutorialTriggerCustomEventStage::OnCustomEvent, &TutorialMetaIntroDarkRoom::CustomEvent);
}

void TutorialMetaIntroDarkRoom::CustomEvent(const std::string& eventId) {
    // Custom event stages share one static event, so other ids arrive here too.
    if (eventId != LightsOnEvent) return;
    Tween::Fade(Background, 0, FadeOutDuration);
    // Both fades last FadeOutDuration, so the completion of one stands for both.
    Tween::Fade(InnerCircle, 0, FadeOutDuration).OnComplete(this, &TutorialMetaIntroDarkRoom::LightsAreOn);
}

void TutorialMetaIntroDarkRoom::LightsAreOn() const {
    TutorialTriggerCustomEventStage::TriggerCustomEventResponse(LightsOnEvent);
    TutorialsPoolInstance::Instance()->TutorialsPool->PoolObject(&Owner());
}
