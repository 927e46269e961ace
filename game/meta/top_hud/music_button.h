// Buttons that switch sound on and off. The audio manager keeps the choice; they only show it.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "sdk/presentation/audio/audio_types.h"

/// Switches both buses together. It looks as the music bus is.
class MusicButton : public Component {
public:
    Ref<GameObject> ContentOn;
    Ref<GameObject> ContentOff;

    void Describe(Fields& fields) override;

    void MusicButtonPressed();

protected:
    /// Polled, because the settings dialog switches the buses too.
    void OnUpdate() override;
};

/// Ties the Toggle of its object to one bus.
class AudioBusToggle : public Component {
public:
    AudioBusEnum Bus = AudioBusEnum::MUSIC;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};
