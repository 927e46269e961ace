/*
 * Answers the AudioEvents requests by finding an element by name and passing the request on to it.
 * Enabling registers the group and its playlist with the AudioManager, subscribes the handlers,
 * sets the mutes and, the first time, clones the extra voices. A handler first compares the group
 * id, then picks a voice by its playback position, and where music is to be replaced it stops the
 * old pieces before it starts the new one. The `Sfxs` and `Music` lists are the shared state, and
 * they hold originals and clones alike.
 */
#include "sdk/presentation/audio/audio_group.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/audio/audio_element.h"
#include "sdk/presentation/audio/audio_events.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace TalwickSdk {
namespace {

// Callers can use the pointers without a null check. The result is a snapshot, so the group's
// lists may grow while a caller loops over it, as happens in AddVoices.
std::vector<AudioElement*> Living(const AudioGroup::Elements& elements) {
    std::vector<AudioElement*> living(elements.begin(), elements.end());
    std::erase(living, nullptr);
    return living;
}

}  // namespace

// The playlist is dereferenced here, so `GroupPlaylist` must not be null when the fields are
// described.
void AudioGroup::Describe(Fields& fields) {
    fields("DontDestroy", DontDestroy);
    fields("Id", Id);
    fields("GroupPlaylist", *GroupPlaylist);
    fields("OneMusicAtATime", OneMusicAtATime);
    fields("Sfxs", Sfxs);
    fields("Music", Music);
}

void AudioGroup::OnCreate() {
    if (DontDestroy) Owner().KeepAcrossScenes();
}

// A group without a manager still subscribes and plays, since requests travel through AudioEvents;
// it only goes unregistered and leaves its mutes as they are. AddVoices comes after
// GetBussesState, so the clones are made from originals whose mutes are already set.
void AudioGroup::OnEnable() {
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->AddAudioGroup(this);
        manager->LoadPlaylist(GroupPlaylist);
    }
    Subscribe();
    GetBussesState();
    AddVoices();
}

// Undoes only the registration with the manager. The clones stay in the lists for the next enable.
void AudioGroup::OnDisable() {
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->RemoveAudioGroup(this);
        manager->UnloadPlaylist(GroupPlaylist);
    }
}

void AudioGroup::Subscribe() {
    WhileEnabled(AudioEvents::OnPlay, &AudioGroup::Play);
    WhileEnabled(AudioEvents::OnPlayWithCrossfade, &AudioGroup::PlayWithCrossfade);
    WhileEnabled(AudioEvents::OnPlayCustomVolume, &AudioGroup::PlayCustomVolume);
    WhileEnabled(AudioEvents::OnPlayTargetVolume, &AudioGroup::PlayTargetVolume);
    WhileEnabled(AudioEvents::OnPlayWithFadeIn, &AudioGroup::PlayWithFadeIn);
    WhileEnabled(AudioEvents::OnPause, &AudioGroup::Pause);
    WhileEnabled(AudioEvents::OnUnpause, &AudioGroup::Unpause);
    WhileEnabled(AudioEvents::OnFade, &AudioGroup::Fade);
    WhileEnabled(AudioEvents::OnStop, &AudioGroup::Stop);
    WhileEnabled(AudioEvents::OnStopWithFadeOut, &AudioGroup::StopWithFadeOut);
    WhileEnabled(AudioEvents::OnMuteBus, &AudioGroup::MuteBus);
    WhileEnabled(AudioEvents::OnUnmuteBus, &AudioGroup::UnmuteBus);
    WhileEnabled(AudioEvents::OnUpdateBusVolume, &AudioGroup::UpdateBusVolume);
}

void AudioGroup::Play(const std::string& audioName, bool loop, int groupId) {
    if (AudioElement* element = MakeWayFor(audioName, groupId)) element->PlayAudio(loop);
}

// Uses Requested rather than MakeWayFor, because MakeWayFor would cut the old music off at once
// and leave nothing to fade out.
void AudioGroup::PlayWithCrossfade(const std::string& audioName, bool loop, int groupId,
                                   float crossfadeTime) {
    AudioElement* element = Requested(audioName, groupId);
    if (element == nullptr) return;
    if (ReplacesMusic(*element)) {
        for (AudioElement* playing : GetCurrentMusic()) playing->StopWithFadeOut(crossfadeTime);
    }
    // Must come after the fade-outs. If the requested piece is itself playing, it has just been
    // told to fade out, and the later fade replaces that one.
    element->PlayWithFadeIn(crossfadeTime, loop);
}

void AudioGroup::PlayCustomVolume(const std::string& audioName, float customVolume, bool loop, int groupId) {
    if (AudioElement* element = MakeWayFor(audioName, groupId)) element->PlayCustomVolume(customVolume, loop);
}

void AudioGroup::PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop,
                                  int groupId) {
    if (AudioElement* element = MakeWayFor(audioName, groupId)) element->PlayTargetVolume(target, loop);
}

// Unlike a crossfade, this stops the old music at once and fades only the new piece.
void AudioGroup::PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop) {
    if (AudioElement* element = MakeWayFor(audioName, groupId)) element->PlayWithFadeIn(fadeTime, loop);
}

void AudioGroup::Pause(const std::string& audioName, int groupId) {
    if (AudioElement* element = Requested(audioName, groupId)) element->PauseAudio();
}

void AudioGroup::Unpause(const std::string& audioName, int groupId) {
    if (AudioElement* element = Requested(audioName, groupId)) element->UnpauseAudio();
}

void AudioGroup::Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime) {
    if (AudioElement* element = Requested(audioName, groupId)) element->Fade(targetVolume, fadeTime);
}

void AudioGroup::Stop(const std::string& audioName, int groupId) {
    if (AudioElement* element = RequestedToStop(audioName, groupId)) element->StopAudio();
}

void AudioGroup::StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime) {
    if (AudioElement* element = RequestedToStop(audioName, groupId)) element->StopWithFadeOut(fadeTime);
}

// Goes by the list an element is in, not by the element's own `Bus`.
void AudioGroup::MuteBus(AudioBusEnum bus) {
    MuteAudios(ElementsOf(bus));
}

void AudioGroup::UnmuteBus(AudioBusEnum bus) {
    UnmuteAudios(ElementsOf(bus));
}

void AudioGroup::UpdateBusVolume() {
    for (AudioElement* element : AllElements()) element->UpdateBusVolume();
}

void AudioGroup::MuteAudios(const Elements& elements) {
    for (AudioElement* element : Living(elements)) element->Mute();
}

void AudioGroup::UnmuteAudios(const Elements& elements) {
    for (AudioElement* element : Living(elements)) element->Unmute();
}

// Sets both states, not just the mute: a disabled group doesn't hear the bus requests, so on its
// return it may have to unmute as well as mute.
void AudioGroup::GetBussesState() {
    const AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) return;
    (manager->MusicBusOn() ? UnmuteAudios : MuteAudios)(Music);
    (manager->SfxBusOn() ? UnmuteAudios : MuteAudios)(Sfxs);
}

// The id is compared before the search. Every group hears every request, so searching first would
// log a "not found" warning in each group that was never meant.
AudioElement* AudioGroup::Requested(const std::string& audioName, int groupId) const {
    return groupId == Id ? FindAudio(audioName) : nullptr;
}

// Unlike Requested, this logs nothing for an unknown name.
AudioElement* AudioGroup::RequestedToStop(const std::string& audioName, int groupId) const {
    return groupId == Id ? FindAudioVoiceReadyToStop(audioName) : nullptr;
}

// The element is looked up before anything stops, so an unknown name leaves the current music
// playing. The caller must start the element only after this returns, because StopAllMusic stops
// every piece in `Music`, the requested one included.
AudioElement* AudioGroup::MakeWayFor(const std::string& audioName, int groupId) {
    AudioElement* element = Requested(audioName, groupId);
    if (element != nullptr && ReplacesMusic(*element)) StopAllMusic();
    return element;
}

bool AudioGroup::ReplacesMusic(const AudioElement& element) const {
    return OneMusicAtATime && element.Bus == AudioBusEnum::MUSIC;
}

std::vector<AudioElement*> AudioGroup::AllElements() const {
    std::vector<AudioElement*> all = Living(Sfxs);
    std::ranges::copy(Living(Music), std::back_inserter(all));
    return all;
}

// Only the requested name is lowered. A request for "Click" finds an element named "click", but an
// element whose own `Name` has capitals is not found by any request.
std::vector<AudioElement*> AudioGroup::FindAudios(const std::string& audioName) const {
    const std::string name = ToLower(audioName);
    std::vector<AudioElement*> found = AllElements();
    std::erase_if(found, [&](const AudioElement* element) { return element->Name != name; });
    return found;
}

// An element with a single voice is returned even while it plays. With more voices the choice
// depends on their playback positions.
AudioElement* AudioGroup::FindAudio(const std::string& audioName) const {
    const std::vector<AudioElement*> found = FindAudios(audioName);
    if (found.empty()) {
        LogHelper::LogWarning(fmt::format("Audio \"{}\" not found", audioName));
        return nullptr;
    }
    return found.front()->Voices > 1 ? FindAudioVoiceReadyToPlay(audioName) : found.front();
}

AudioElement* AudioGroup::FindAudioVoiceReadyToPlay(const std::string& audioName) const {
    for (AudioElement* voice : FindAudios(audioName)) {
        if (voice->GetCurrentTime() == 0) return voice;
    }
    return FindAudioVoiceReadyToStop(audioName);
}

// Compares playback positions, and `>=` lets a later equal win: 3.0, 5.0 and 5.0 seconds give the
// third voice. Null comes back only when no living element has the name.
AudioElement* AudioGroup::FindAudioVoiceReadyToStop(const std::string& audioName) const {
    AudioElement* oldest = nullptr;
    for (AudioElement* voice : FindAudios(audioName)) {
        if (oldest == nullptr || voice->GetCurrentTime() >= oldest->GetCurrentTime()) oldest = voice;
    }
    return oldest;
}

// Reads each element's `Source`, so every living element in `Music` needs one. A piece that is
// still fading out counts as long as its source plays.
std::vector<AudioElement*> AudioGroup::GetCurrentMusic() const {
    std::vector<AudioElement*> playing = Living(Music);
    std::erase_if(playing, [](const AudioElement* element) { return !element->Source->IsPlaying(); });
    return playing;
}

// Relies on Random::Int leaving out its upper bound: three entries need an index of 0, 1 or 2.
// Clones are entries too, so a sound with three voices is three times as likely as one with a
// single voice. An entry whose element is gone plays nothing.
void AudioGroup::PlayRandom(AudioBusEnum bus) {
    const Elements& elements = ElementsOf(bus);
    if (elements.empty()) return;
    if (AudioElement* element = elements[Random::Int(0, static_cast<int>(elements.size()))]) {
        element->PlayAudio(false);
    }
}

void AudioGroup::StopAllMusic() {
    for (AudioElement* element : Living(Music)) element->StopAudio();
}

void AudioGroup::StopAllSFX() {
    for (AudioElement* element : Living(Sfxs)) element->StopAudio();
}

void AudioGroup::StopAll() {
    StopAllSFX();
    StopAllMusic();
}

// The flag is set on the first call and never cleared, so enabling the group again doesn't clone
// the voices a second time.
void AudioGroup::AddVoices() {
    if (std::exchange(hasVoices_, true)) return;
    // The loop must run over the copy that AllElements returns. AddVoicesOf appends to the group's
    // lists, which would invalidate iterators into them, and would also bring the clones up for
    // cloning.
    for (AudioElement* element : AllElements()) {
        if (element->Voices > 1) AddVoicesOf(*element);
    }
}

// The original serves as voice 1, so `Voices` = 3 makes two clones, numbered 2 and 3. Only the
// object names get the "Voice[n]" suffix; requests are matched against the element's `Name`, which
// is left alone, so one name finds all the voices.
void AudioGroup::AddVoicesOf(AudioElement& original) {
    GameObject& object = original.Owner();
    const auto voiceName = [name = object.Name](int voice) {
        return fmt::format("{} Voice[{}]", name, voice);
    };
    object.SetAsLastSibling();
    for (int voice = 2; voice <= original.Voices; ++voice) {
        GameObject& copy = object.Clone(&Owner());
        copy.Name = voiceName(voice);
        auto* element = copy.Get<AudioElement>();
        // Each voice needs the AudioSource under its own object. Voices that shared one would also
        // share its playback position, by which free and oldest voices are told apart.
        element->Source = copy.GetInChildren<AudioSource>();
        ElementsOf(original.Bus).emplace_back(element);
    }
    object.Name = voiceName(1);
}

}  // namespace TalwickSdk
