/*
 * Plays one sound through an AudioSource, working out its volume from the element's own volume,
 * its bus and, for a 3D target, the attenuation. Each way of starting playback goes through Begin,
 * which resets the loop flag, target and fade before it starts the source. SetSourceVolume
 * multiplies in the bus volume, so its callers pass values without it.
 */
#include "sdk/presentation/audio/audio_element.h"

#include "engine/core/fields.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace TalwickSdk {

void AudioElement::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Source", Source);
    fields("Bus", Bus);
    fields("Voices", Voices);
    fields("Volume", Volume);
    fields("TrimStartPercentage", TrimStartPercentage);
    fields("TrimEndPercentage", TrimEndPercentage);
    fields("OriginalDuration", OriginalDuration);
    fields("Duration", Duration);
}

void AudioElement::Play() {
    Begin(Volume, loop_);
}

void AudioElement::PlayAudio(bool loop) {
    Begin(Volume, loop);
}

void AudioElement::PlayCustomVolume(float customVolume, bool loop) {
    // Zero or a negative value falls back to the element's own volume.
    Begin(customVolume > 0 ? customVolume : Volume, loop);
}

void AudioElement::PlayTargetVolume(const AudioTarget3D& target, bool loop) {
    Begin(Volume * target.Attenuation(), loop, target);
}

void AudioElement::Begin(float volume, bool loop, std::optional<AudioTarget3D> target) {
    loop_ = loop;
    target_ = target;
    // A fade still running would go on changing the volume set below.
    fadeTween_.Kill();
    Source->Stop();
    SetSourceVolume(volume);
    // The trim is a percentage of the clip: 25 on an 8-second clip starts it at second 2.
    Source->SetPosition(Source->Length() * TrimStartPercentage / 100);
    Source->SetLoop(loop_);
    Source->Play();
}

void AudioElement::OnUpdate() {
    if (target_ && Source) SetSourceVolume(Volume * target_->Attenuation());
}

void AudioElement::PauseAudio() const {
    Source->Pause();
}

void AudioElement::UnpauseAudio() const {
    Source->Resume();
}

void AudioElement::StopAudio() {
    // Play reuses loop_, so after a stop it no longer loops.
    loop_ = false;
    Source->Stop();
}

void AudioElement::Mute() const {
    Source->SetVolume(0);
    Source->SetMuted(true);
}

void AudioElement::Unmute() const {
    UpdateBusVolume();
    Source->SetMuted(false);
}

void AudioElement::Fade(float targetVolume, float fadeTime) {
    fadeTween_.Kill();
    AudioSource* source = Source;
    // The tween writes to the source directly, so the bus is multiplied in here: a target of 0.5
    // on a bus at 0.8 ends at 0.4.
    fadeTween_ = Tween::To(
        source, [source] { return source->Volume(); }, [source](float volume) { source->SetVolume(volume); },
        targetVolume * GetBusVolume(), fadeTime);
    fadeTween_.Unscaled();
}

void AudioElement::PlayWithFadeIn(float fadeTime, bool loop) {
    Begin(0, loop);
    Fade(Volume, fadeTime);
}

void AudioElement::StopWithFadeOut(float fadeTime) {
    Fade(0, fadeTime);
    // Has to follow Fade, which puts a new tween in fadeTween_.
    fadeTween_.OnComplete(this, &AudioElement::StopAudio);
}

void AudioElement::UpdateBusVolume() const {
    SetSourceVolume(Volume);
}

void AudioElement::SetSourceVolume(float volume) const {
    Source->SetVolume(volume * GetBusVolume());
}

float AudioElement::GetBusVolume() const {
    const AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) return 1;
    switch (Bus) {
        case AudioBusEnum::SFX:
            return manager->SfxBusVolume;
        case AudioBusEnum::MUSIC:
            return manager->MusicBusVolume;
    }
    return 0;
}

float AudioElement::UpdateDuration() {
    OriginalDuration = Source->Length();
    Duration = OriginalDuration * (TrimEndPercentage - TrimStartPercentage) / 100;
    // An empty or reversed range falls back to the whole clip: trims of 80 and 20 on 10 seconds
    // give -6, so the trims become 0 and 100 and the duration 10.
    if (Duration <= 0) {
        TrimStartPercentage = 0;
        TrimEndPercentage = 100;
        Duration = OriginalDuration;
    }
    return Duration;
}

}  // namespace TalwickSdk
