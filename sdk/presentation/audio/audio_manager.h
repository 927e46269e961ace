// The game's way to play sounds by name. It owns the two bus switches, which the preferences remember,
// and the playlist player. It belongs in the first scene, ahead of every AudioGroup.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/startup/singleton.h"
#include "sdk/presentation/audio/audio_types.h"

namespace TalwickSdk {

class AudioGroup;

class AudioManager final : public Singleton<AudioManager> {
public:
    float MusicBusVolume = 1;
    float SfxBusVolume = 1;

    void Describe(Fields& fields) override;

    /// These only raise the AudioEvents request of the same name, so they need no instance.
    static void Play(const std::string& audioName, bool loop = false, int groupId = 0);
    static void PlayWithCrossfade(const std::string& audioName, bool loop, int groupId, float crossfadeTime);
    static void PlayCustomVolume(const std::string& audioName, float customVolume, bool loop = false,
                                 int groupId = 0);
    static void PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target3D,
                                 bool loop = false, int groupId = 0);
    static void Pause(const std::string& audioName, int groupId = 0);
    static void Unpause(const std::string& audioName, int groupId = 0);
    static void Stop(const std::string& audioName, int groupId = 0);
    static void Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime);
    static void PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop);
    static void StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime);

    bool MusicBusOn() const { return musicBusOn_; }
    bool SfxBusOn() const { return sfxBusOn_; }
    void MuteBus(AudioBusEnum bus, bool save);
    void UnmuteBus(AudioBusEnum bus, bool save);

    /// Adding twice, or removing what is absent, changes nothing. All four answer true.
    bool AddAudioGroup(AudioGroup* group);
    bool RemoveAudioGroup(AudioGroup* group);
    bool LoadPlaylist(const std::shared_ptr<Playlist>& playlist);
    bool UnloadPlaylist(const std::shared_ptr<Playlist>& playlist);

    /// Repeats until stopped. An unknown name changes nothing.
    void PlayPlaylist(const std::string& playlistName);
    void StopPlaylist();

    /// From every enabled group, voices included.
    std::vector<AudioElement*> GetAudioElements(const std::string& name) const;

private:
    void OnEnable() override;

    void SwitchBus(AudioBusEnum bus, bool on, bool save);
    Routine RunPlaylist(std::shared_ptr<Playlist> playlist);

    bool musicBusOn_ = true;
    bool sfxBusOn_ = true;
    std::vector<std::shared_ptr<Playlist>> playlists_;
    Ref<AudioElement> currentMusic_;
    RoutineHandle playPlaylistCo_;
    std::size_t playlistIndex_ = 0;
    std::vector<Ref<AudioGroup>> audioGroups_;
};

}  // namespace TalwickSdk
