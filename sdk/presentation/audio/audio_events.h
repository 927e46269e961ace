// The hub that every sound request goes through. Each enabled AudioGroup hears every request and acts on
// those that carry its id; a request that no group answers is lost.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/presentation/audio/audio_types.h"

namespace TalwickSdk {

struct AudioEvents {
    /// Each event has the arguments of the function that raises it.
    static inline Event<std::string, bool, int> OnPlay;
    static inline Event<std::string, bool, int, float> OnPlayWithCrossfade;
    static inline Event<std::string, float, bool, int> OnPlayCustomVolume;
    static inline Event<std::string, AudioTarget3D, bool, int> OnPlayTargetVolume;
    static inline Event<std::string, int> OnPause;
    static inline Event<std::string, int> OnUnpause;
    static inline Event<std::string, int> OnStop;
    static inline Event<AudioBusEnum> OnMuteBus;
    static inline Event<AudioBusEnum> OnUnmuteBus;
    static inline Event<> OnUpdateBusVolume;
    static inline Event<std::string, int, float, float> OnFade;
    static inline Event<std::string, int, float, bool> OnPlayWithFadeIn;
    static inline Event<std::string, int, float> OnStopWithFadeOut;

    static void Play(const std::string& audioName, bool loop, int groupId);
    static void PlayWithCrossfade(const std::string& audioName, bool loop, int groupId, float crossfadeTime);
    static void PlayCustomVolume(const std::string& audioName, float customVolume, bool loop, int groupId);
    static void PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target3D, bool loop,
                                 int groupId);
    static void Pause(const std::string& audioName, int groupId);
    static void Unpause(const std::string& audioName, int groupId);
    static void Stop(const std::string& audioName, int groupId);
    static void MuteBus(AudioBusEnum bus);
    static void UnmuteBus(AudioBusEnum bus);
    static void UpdateBusVolume();
    static void Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime);
    static void PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop);
    static void StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime);
};

}  // namespace TalwickSdk
