// The darkness over the house before its first renovation. A tutorial stage takes it from the tutorials'
// pool, and it goes back there by itself once the lights are on.
#pragma once

#include <string>

#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class SpriteRenderer;
}

class TutorialMetaIntroDarkRoom : public Singleton<TutorialMetaIntroDarkRoom> {
public:
    /// The custom event that it fades on, and answers afterwards.
    static constexpr const char* LightsOnEvent = "TurnOnTheLights";

    Ref<SpriteRenderer> Background;
    Ref<SpriteRenderer> InnerCircle;
    float FadeOutDuration = 1.5F;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void CustomEvent(const std::string& eventId);
    void LightsAreOn() const;
};
