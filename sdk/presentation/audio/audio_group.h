// A set of sounds. While enabled it answers the AudioEvents requests that carry its id, and keeps its
// elements in step with the buses. It owns the extra voices that it makes; with `DontDestroy` it
// outlives its scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/presentation/audio/audio_types.h"

namespace TalwickSdk {

class AudioGroup final : public Component {
public:
    using Elements = std::vector<Ref<AudioElement>>;

    bool DontDestroy = false;
    int Id = 0;
    std::shared_ptr<Playlist> GroupPlaylist = std::make_shared<Playlist>(Playlist{"playlist", {}});
    /// Starting a piece of music stops the group's other music.
    bool OneMusicAtATime = false;
    Elements Sfxs;
    Elements Music;

    void Describe(Fields& fields) override;

    /// The voice that a new play would take. Null, with a warning, for an unknown name. Names are looked
    /// up in lower case.
    AudioElement* FindAudio(const std::string& audioName) const;
    std::vector<AudioElement*> FindAudios(const std::string& audioName) const;
    /// The first free voice, or else the one that has played longest.
    AudioElement* FindAudioVoiceReadyToPlay(const std::string& audioName) const;
    /// The voice that has played longest; of equals, the last.
    AudioElement* FindAudioVoiceReadyToStop(const std::string& audioName) const;
    /// The music that is playing.
    std::vector<AudioElement*> GetCurrentMusic() const;

    void PlayRandom(AudioBusEnum bus);
    void StopAllMusic();
    void StopAllSFX();
    void StopAll();

    /// Mutes and unmutes the elements as the manager's switches stand.
    void GetBussesState();
    /// Copies every element that wants several voices. Only the first call does anything.
    void AddVoices();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Subscribe();
    void Play(const std::string& audioName, bool loop, int groupId);
    void PlayWithCrossfade(const std::string& audioName, bool loop, int groupId, float crossfadeTime);
    void PlayCustomVolume(const std::string& audioName, float customVolume, bool loop, int groupId);
    void PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop, int groupId);
    void PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop);
    void Pause(const std::string& audioName, int groupId);
    void Unpause(const std::string& audioName, int groupId);
    void Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime);
    void Stop(const std::string& audioName, int groupId);
    void StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime);
    void MuteBus(AudioBusEnum bus);
    void UnmuteBus(AudioBusEnum bus);
    void UpdateBusVolume();

    /// These three answer null to a request for another group.
    AudioElement* Requested(const std::string& audioName, int groupId) const;
    AudioElement* RequestedToStop(const std::string& audioName, int groupId) const;
    /// Also stops the music that the element is about to replace.
    AudioElement* MakeWayFor(const std::string& audioName, int groupId);

    bool ReplacesMusic(const AudioElement& element) const;
    void AddVoicesOf(AudioElement& original);
    Elements& ElementsOf(AudioBusEnum bus) { return bus == AudioBusEnum::MUSIC ? Music : Sfxs; }
    /// Those of `Sfxs`, then of `Music`, that still exist.
    std::vector<AudioElement*> AllElements() const;

    static void MuteAudios(const Elements& elements);
    static void UnmuteAudios(const Elements& elements);

    bool hasVoices_ = false;
};

}  // namespace TalwickSdk
