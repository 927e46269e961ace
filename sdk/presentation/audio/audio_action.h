// Lets a scene make a sound without code: it sends one configured request when its object starts, is
// enabled, disabled or destroyed, or when a binding calls SendEvent.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/presentation/audio/audio_types.h"

namespace TalwickSdk {

class AudioManager;

enum class AudioEventActionEnum {
    PLAY,
    PLAY_WITH_CROSSFADE,
    PLAY_CUSTOM_VOLUME,
    PLAY_TARGET_3D,
    PLAY_AND_LOOP,
    PLAY_PLAYLIST,
    STOP_PLAYLIST,
    PAUSE,
    STOP,
    FADE,
    /// Always loops.
    PLAY_WITH_FADEIN,
    STOP_WITH_FADEOUT,
    MUTE_SFX,
    UNMUTE_SFX,
    MUTE_MUSIC,
    UNMUTE_MUSIC,
};

class AudioAction final : public Component {
public:
    /// A sound or a playlist.
    std::string TargetName;
    AudioEventActionEnum EventAction = AudioEventActionEnum::PLAY;
    int AudioGruopId = 0;
    bool Loop = false;
    bool SaveBusState = false;
    AudioTarget3D Target3D;
    float CustomVolume = 0;
    float FadeTargetVolume = 0.5F;
    float FadeTime = 0.5F;
    bool TriggerOnStart = false;
    bool TriggerOnEnable = false;
    bool TriggerOnDisable = false;
    bool TriggerOnDestroy = false;

    void Describe(Fields& fields) override;

    void SendEvent();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Each of these two ignores the actions of the other.
    void SendToGroups(const std::string& name) const;
    void SendToManager(AudioManager& manager, const std::string& name) const;
};

}  // namespace TalwickSdk
