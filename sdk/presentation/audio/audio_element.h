// One voice of one named sound. It drives an AudioSource, and is found and played by its AudioGroup.
#pragma once

#include <optional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "sdk/presentation/audio/audio_types.h"

namespace TalwickSdk {

class AudioElement final : public Component {
public:
    /// In lower case.
    std::string Name;
    Ref<AudioSource> Source;
    AudioBusEnum Bus = AudioBusEnum::SFX;
    /// How many copies can sound at once.
    int Voices = 1;
    float Volume = 1;
    float TrimStartPercentage = 0;
    /// Only shortens `Duration`; the clip plays to its end.
    float TrimEndPercentage = 100;
    /// In seconds, as last measured by UpdateDuration.
    float OriginalDuration = 0;
    float Duration = 0;

    void Describe(Fields& fields) override;

    /// Loops if the last play did.
    void Play();
    void PlayAudio(bool loop);
    /// A volume of 0 or less means the element's own.
    void PlayCustomVolume(float customVolume, bool loop);
    void PlayTargetVolume(const AudioTarget3D& target, bool loop);
    void PauseAudio() const;
    void UnpauseAudio() const;
    void StopAudio();

    /// Lasts through later plays and fades.
    void Mute() const;
    void Unmute() const;

    /// Fades ignore the time scale, and each replaces the one before.
    void Fade(float targetVolume, float fadeTime);
    void PlayWithFadeIn(float fadeTime, bool loop);
    void StopWithFadeOut(float fadeTime);

    void UpdateBusVolume() const;
    float GetBusVolume() const;
    /// Measures and returns `Duration`. Trims that leave nothing are reset.
    float UpdateDuration();
    float GetCurrentTime() const { return Source->Position(); }

private:
    void OnUpdate() override;

    /// `volume` is before the bus's.
    void Begin(float volume, bool loop, std::optional<AudioTarget3D> target = {});
    void SetSourceVolume(float volume) const;

    bool loop_ = false;
    std::optional<AudioTarget3D> target_;
    Tween fadeTween_;
};

}  // namespace TalwickSdk
