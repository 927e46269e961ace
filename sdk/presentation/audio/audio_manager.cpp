/*
 * Passes the static sound requests on to AudioEvents, and keeps the state that outlasts a request:
 * the bus switches, the registered groups and the loaded playlists. Groups register themselves and
 * their playlists when enabled and read the switches at that moment; later changes reach them as
 * events. The playlist player is a routine that starts its elements directly, without an
 * AudioEvents request, so group ids and `OneMusicAtATime` play no part in it.
 */
#include "sdk/presentation/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "platform/storage/preferences.h"
#include "sdk/presentation/audio/audio_element.h"
#include "sdk/presentation/audio/audio_events.h"
#include "sdk/presentation/audio/audio_group.h"

namespace TalwickSdk {
namespace {

// The switches are saved under these names. Under a changed name the old setting would no longer
// be found, and the bus would start switched on.
constexpr std::string_view MusicBusKey = "MusicBusOn";
constexpr std::string_view SfxBusKey = "SfxBusOn";

// Item and Value are separate types so that a list of Ref can be searched with a plain pointer.
template <class Item, class Value>
void AddOnce(std::vector<Item>& items, const Value& value) {
    if (std::find(items.begin(), items.end(), value) == items.end()) items.emplace_back(value);
}

}  // namespace

void AudioManager::Describe(Fields& fields) {
    fields("MusicBusVolume", MusicBusVolume);
    fields("SfxBusVolume", SfxBusVolume);
}

// A bus with nothing saved starts on, and a saved value other than 1 means off. Enabling the
// manager again reads the preferences anew, which drops a switch that was changed without `save`.
void AudioManager::OnEnable() {
    musicBusOn_ = Platform::Preferences::GetInt(MusicBusKey, 1) == 1;
    sfxBusOn_ = Platform::Preferences::GetInt(SfxBusKey, 1) == 1;
}

void AudioManager::Play(const std::string& audioName, bool loop, int groupId) {
    AudioEvents::Play(audioName, loop, groupId);
}

void AudioManager::PlayWithCrossfade(const std::string& audioName, bool loop, int groupId,
                                     float crossfadeTime) {
    AudioEvents::PlayWithCrossfade(audioName, loop, groupId, crossfadeTime);
}

void AudioManager::PlayCustomVolume(const std::string& audioName, float customVolume, bool loop,
                                    int groupId) {
    AudioEvents::PlayCustomVolume(audioName, customVolume, loop, groupId);
}

void AudioManager::PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target3D, bool loop,
                                    int groupId) {
    AudioEvents::PlayTargetVolume(audioName, target3D, loop, groupId);
}

void AudioManager::Pause(const std::string& audioName, int groupId) {
    AudioEvents::Pause(audioName, groupId);
}

void AudioManager::Unpause(const std::string& audioName, int groupId) {
    AudioEvents::Unpause(audioName, groupId);
}

void AudioManager::Stop(const std::string& audioName, int groupId) {
    AudioEvents::Stop(audioName, groupId);
}

void AudioManager::Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime) {
    AudioEvents::Fade(audioName, groupId, targetVolume, fadeTime);
}

void AudioManager::PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop) {
    AudioEvents::PlayWithFadeIn(audioName, groupId, fadeTime, loop);
}

void AudioManager::StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime) {
    AudioEvents::StopWithFadeOut(audioName, groupId, fadeTime);
}

// The switch is set before the event goes out, so anything that reads it while handling the event
// sees the new state.
void AudioManager::MuteBus(AudioBusEnum bus, bool save) {
    SwitchBus(bus, false, save);
    AudioEvents::MuteBus(bus);
}

void AudioManager::UnmuteBus(AudioBusEnum bus, bool save) {
    SwitchBus(bus, true, save);
    AudioEvents::UnmuteBus(bus);
}

void AudioManager::SwitchBus(AudioBusEnum bus, bool on, bool save) {
    const bool isMusic = bus == AudioBusEnum::MUSIC;
    (isMusic ? musicBusOn_ : sfxBusOn_) = on;
    if (save) Platform::Preferences::SetInt(isMusic ? MusicBusKey : SfxBusKey, on ? 1 : 0);
}

bool AudioManager::AddAudioGroup(AudioGroup* group) {
    AddOnce(audioGroups_, group);
    return true;
}

bool AudioManager::RemoveAudioGroup(AudioGroup* group) {
    std::erase(audioGroups_, group);
    return true;
}

// Playlists are told apart by pointer, not by name. Two with the same name are both kept, and
// PlayPlaylist takes the one loaded first.
bool AudioManager::LoadPlaylist(const std::shared_ptr<Playlist>& playlist) {
    if (playlist) AddOnce(playlists_, playlist);
    return true;
}

// A playlist that is being played goes on, since its routine holds a share of it.
bool AudioManager::UnloadPlaylist(const std::shared_ptr<Playlist>& playlist) {
    std::erase(playlists_, playlist);
    return true;
}

// The search comes first, so an unknown name doesn't interrupt what is playing. The old routine is
// stopped before the index is reset, because both routines would use the same `playlistIndex_` and
// `currentMusic_`.
void AudioManager::PlayPlaylist(const std::string& playlistName) {
    const auto found = std::ranges::find(playlists_, playlistName, &Playlist::Name);
    if (found == playlists_.end()) return;
    StopPlaylist();
    playlistIndex_ = 0;
    playPlaylistCo_ = StartRoutine(RunPlaylist(*found));
}

void AudioManager::StopPlaylist() {
    if (currentMusic_) currentMusic_->StopAudio();
    playPlaylistCo_.Stop();
}

// Takes the pointer by value: the routine lives on across its waits, and a reference into
// `playlists_` could dangle once a group unloads its playlist.
Routine AudioManager::RunPlaylist(std::shared_ptr<Playlist> playlist) {
    while (!playlist->Elements.empty()) {
        // Wraps round at the end: with three elements, index 3 becomes 0. It also brings the index
        // back into range if the list shrank during the wait, and the loop's test keeps the size
        // from being 0 here.
        playlistIndex_ %= playlist->Elements.size();
        currentMusic_ = playlist->Elements[playlistIndex_];
        float duration = 0;
        if (currentMusic_) {
            currentMusic_->PlayAudio(false);
            duration = currentMusic_->UpdateDuration();
        }
        // Waits for the trimmed `Duration`, so the trims decide when the next piece starts. An
        // empty entry gives a wait of 0 seconds.
        co_await Seconds(duration);
        ++playlistIndex_;
    }
}

// Asks the groups through FindAudios, so an unknown name gives an empty list and no warning.
std::vector<AudioElement*> AudioManager::GetAudioElements(const std::string& name) const {
    std::vector<AudioElement*> elements;
    for (const AudioGroup* group : audioGroups_) {
        if (group != nullptr) std::ranges::copy(group->FindAudios(name), std::back_inserter(elements));
    }
    return elements;
}

}  // namespace TalwickSdk
