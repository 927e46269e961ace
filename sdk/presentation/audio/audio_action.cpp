/*
 * Turns one configured action into a call to the audio system. Whatever the trigger, SendEvent
 * offers the action to two switches in turn: SendToGroups handles single sounds through
 * AudioEvents, and SendToManager handles playlists and bus muting on the AudioManager. Each switch
 * skips what it does not list, so a new action needs a case in exactly one of them to take effect
 * once.
 */
#include "sdk/presentation/audio/audio_action.h"

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "sdk/presentation/audio/audio_events.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace TalwickSdk {

void AudioAction::Describe(Fields& fields) {
    fields("TargetName", TargetName);
    fields("EventAction", EventAction);
    fields("AudioGruopId", AudioGruopId);
    fields("Loop", Loop);
    fields("SaveBusState", SaveBusState);
    fields("Target3D", Target3D);
    fields("CustomVolume", CustomVolume);
    fields("FadeTargetVolume", FadeTargetVolume);
    fields("FadeTime", FadeTime);
    fields("TriggerOnStart", TriggerOnStart);
    fields("TriggerOnEnable", TriggerOnEnable);
    fields("TriggerOnDisable", TriggerOnDisable);
    fields("TriggerOnDestroy", TriggerOnDestroy);
    fields.Operation("SendEvent", this, &AudioAction::SendEvent);
}

void AudioAction::OnStart() {
    // The triggers are independent: with both TriggerOnStart and TriggerOnEnable set, each sends
    // the request from its own callback.
    if (TriggerOnStart) SendEvent();
}

void AudioAction::OnEnable() {
    if (TriggerOnEnable) SendEvent();
}

void AudioAction::OnDisable() {
    if (TriggerOnDisable) SendEvent();
}

void AudioAction::OnDestroy() {
    if (TriggerOnDestroy) SendEvent();
}

void AudioAction::SendEvent() {
    // Names go out in lower case, so "Menu_Theme" and "menu_theme" make the same request.
    const std::string name = ToLower(TargetName);
    SendToGroups(name);
    // Without a manager the playlist and mute actions are dropped, while the group actions have
    // already been sent.
    if (AudioManager* manager = AudioManager::Instance()) SendToManager(*manager, name);
}

void AudioAction::SendToGroups(const std::string& name) const {
    using enum AudioEventActionEnum;
    switch (EventAction) {
        case PLAY:
            return AudioEvents::Play(name, Loop, AudioGruopId);
        case PLAY_WITH_CROSSFADE:
            return AudioEvents::PlayWithCrossfade(name, Loop, AudioGruopId, FadeTime);
        case PLAY_CUSTOM_VOLUME:
            return AudioEvents::PlayCustomVolume(name, CustomVolume, Loop, AudioGruopId);
        case PLAY_TARGET_3D:
            return AudioEvents::PlayTargetVolume(name, Target3D, Loop, AudioGruopId);
        case PLAY_AND_LOOP:
            // Loops whatever the Loop field says.
            return AudioEvents::Play(name, true, AudioGruopId);
        case PAUSE:
            return AudioEvents::Pause(name, AudioGruopId);
        case STOP:
            return AudioEvents::Stop(name, AudioGruopId);
        case FADE:
            return AudioEvents::Fade(name, AudioGruopId, FadeTargetVolume, FadeTime);
        case PLAY_WITH_FADEIN:
            return AudioEvents::PlayWithFadeIn(name, AudioGruopId, FadeTime, true);
        case STOP_WITH_FADEOUT:
            return AudioEvents::StopWithFadeOut(name, AudioGruopId, FadeTime);
        default:
            return;
    }
}

void AudioAction::SendToManager(AudioManager& manager, const std::string& name) const {
    using enum AudioEventActionEnum;
    switch (EventAction) {
        case PLAY_PLAYLIST:
            return manager.PlayPlaylist(name);
        case STOP_PLAYLIST:
            // TargetName plays no part here, since the call takes no playlist name.
            return manager.StopPlaylist();
        case MUTE_SFX:
            // Muting concerns a whole bus, so the target name and group are not used.
            return manager.MuteBus(AudioBusEnum::SFX, SaveBusState);
        case UNMUTE_SFX:
            return manager.UnmuteBus(AudioBusEnum::SFX, SaveBusState);
        case MUTE_MUSIC:
            return manager.MuteBus(AudioBusEnum::MUSIC, SaveBusState);
        case UNMUTE_MUSIC:
            return manager.UnmuteBus(AudioBusEnum::MUSIC, SaveBusState);
        default:
            return;
    }
}

}  // namespace TalwickSdk
