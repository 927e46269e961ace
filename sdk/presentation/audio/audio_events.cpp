/*
 * Turns each static call into a single Raise on the matching event, with the arguments passed
 * through as they came. Nothing is stored, checked or returned, so a caller can't learn here
 * whether a sound was found. AudioGroup subscribes to every one of these events, and its handlers
 * take the arguments in the same order.
 */
#include "sdk/presentation/audio/audio_events.h"

namespace TalwickSdk {

void AudioEvents::Play(const std::string& audioName, bool loop, int groupId) {
    OnPlay.Raise(audioName, loop, groupId);
}

void AudioEvents::PlayWithCrossfade(const std::string& audioName, bool loop, int groupId,
                                    float crossfadeTime) {
    OnPlayWithCrossfade.Raise(audioName, loop, groupId, crossfadeTime);
}

void AudioEvents::PlayCustomVolume(const std::string& audioName, float customVolume, bool loop, int groupId) {
    OnPlayCustomVolume.Raise(audioName, customVolume, loop, groupId);
}

void AudioEvents::PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target3D, bool loop,
                                   int groupId) {
    OnPlayTargetVolume.Raise(audioName, target3D, loop, groupId);
}

void AudioEvents::Pause(const std::string& audioName, int groupId) {
    OnPause.Raise(audioName, groupId);
}

void AudioEvents::Unpause(const std::string& audioName, int groupId) {
    OnUnpause.Raise(audioName, groupId);
}

void AudioEvents::Stop(const std::string& audioName, int groupId) {
    OnStop.Raise(audioName, groupId);
}

// Carries no group id, so every listening group acts on it. The manager's switch is not touched
// here; AudioManager::MuteBus sets that first and then calls this.
void AudioEvents::MuteBus(AudioBusEnum bus) {
    OnMuteBus.Raise(bus);
}

void AudioEvents::UnmuteBus(AudioBusEnum bus) {
    OnUnmuteBus.Raise(bus);
}

// The manager's bus volumes are plain fields, and writing them raises nothing. This request is
// what makes the groups pass the change on to their elements.
void AudioEvents::UpdateBusVolume() {
    OnUpdateBusVolume.Raise();
}

void AudioEvents::Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime) {
    OnFade.Raise(audioName, groupId, targetVolume, fadeTime);
}

void AudioEvents::PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop) {
    OnPlayWithFadeIn.Raise(audioName, groupId, fadeTime, loop);
}

void AudioEvents::StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime) {
    OnStopWithFadeOut.Raise(audioName, groupId, fadeTime);
}

}  // namespace TalwickSdk
